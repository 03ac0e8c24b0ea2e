# Writes the Debian copyright file (machine-readable format) from the two
# licence files of the tree, so that their texts are kept in one place each.
# -DLICENSE=... -DFONT_LICENSE=... -DSOURCE=<home page> -DHOLDER=... -DOUTPUT=...

# A licence text as a copyright file's field holds it: each line indented by
# one space, an empty line as " .".
function(indented text out)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  # Twice, as each pass changes every other one of several empty lines.
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  set(${out} "${text}\n" PARENT_SCOPE)
endfunction()

# LICENSE opens with its title and copyright line; the licence proper follows.
file(READ ${LICENSE} license)
string(FIND "${license}" "Permission is hereby granted" start)
string(SUBSTRING "${license}" ${start} -1 license)
indented("${license}" expat)
file(READ ${FONT_LICENSE} fonts)
indented("${fonts}" fonts)

file(WRITE ${OUTPUT} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Nox
Source: ${SOURCE}

Files: *
Copyright: 2026 ${HOLDER}
License: Expat

Files: fonts/*
Copyright: 2003 Bitstream, Inc.
           2006 Tavmjong Bah
           DejaVu changes are in the public domain
License: Bitstream-Vera
 DejaVu Sans and Nox TCVN3 Sans, embedded in the programs.

License: Expat
${expat}
License: Bitstream-Vera
${fonts}")
