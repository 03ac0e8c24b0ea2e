#include "tools/nox-lookup/HelpText.h"

namespace lookup {

std::string_view HelpText() {
    return R"(Usage: nox-lookup [OPTIONS] LENGTH...
       nox-lookup [OPTIONS] --good RULER FROM TO

Looks lengths up on the three Lo Ban rulers (52.2 cm for clear openings such as
doors and windows, 42.9 cm for built masses such as kitchens, platforms and
steps, 38.8 cm for furniture and altars) and prints, for each ruler, the palace
and the sub-division the length falls in and whether it is good or bad.

LENGTH   a decimal number with an optional unit: 810mm, 81cm, 81 or 0.81m
         (centimetres when no unit is given; 1e3mm is read too). A decimal
         comma is read as a point: 81,5 is 81.5 cm. A negative length counts back from the end of
         a ruler's cycle, as the ruler itself does. Several lengths may be given.

Options:
  --script plain|unicode|tcvn3
           the script of the Vietnamese names: plain letters without accents,
           Unicode (UTF-8, the default) or TCVN3, written as its 8-bit codes
           for a terminal or a file that uses a TCVN3 font.
  --tsv    tab-separated values with a header line instead of the table: one
           line per length and ruler with the length as given, the ruler (522,
           429 or 388), the palace index, the sub-division index, the verdict
           (good or bad) and the whole palace record (verdict T or X, palace
           name and sub-division names, joined by ";"). With --near two more
           columns give the nearest good sizes in millimetres (empty if none).
           With --good: one line per good interval with the ruler, its first
           and last millimetre, the palace indices and the palace names.
  --near   also gives, on each ruler, the nearest good whole millimetre below
           and above the length (in cm with one decimal, with the difference
           in mm). A length of zero or more is never given a size below zero.
  --good RULER FROM TO
           lists the good intervals of one ruler between FROM and TO, whole
           millimetres, both ends included: a table to print and keep at hand.
           RULER is 522, 429 or 388 (or 52.2, 42.9 or 38.8); FROM and TO are
           lengths as above. A range may span at most 10000 m. May be given
           more than once, and together with lengths.
  -h, --help
           shows this text.
  --       ends the options: every later argument is a length.

Examples:
  nox-lookup 81                 81 cm on the three rulers
  nox-lookup --near 81 2.1m     two lengths, with the nearest good sizes
  nox-lookup --good 52.2 0 3m   the good sizes of the 52.2 cm ruler up to 3 m

Exit status: 0 when everything was looked up, 2 for a length that is not a
number, an unknown unit, option or script, a ruler that does not exist or a
range that runs the wrong way round (with one line on standard error), 1 when
the output cannot be written.
)";
}

}  // namespace lookup
