/*
 * Holds the help text of nox-lookup as one string literal and hands out a view of it; nothing is
 * built or formatted at run time. The text restates by hand what other code does: its column lists
 * for --tsv follow the header lines written by LengthReport, GoodReport and CatalogueReport, and
 * the ruler numbers, default margins and exit codes are typed out as plain words. Nothing here
 * ties them to that code, so a change to a column, an option, a limit or the set of rulers needs
 * the same change in this text.
 */
#include "tools/nox-lookup/HelpText.h"

namespace nox::lookup {

// The view points at a string literal, which lives as long as the program, so a caller may keep it
// and has nothing to free. The text is plain ASCII, which is already UTF-8, and one byte is one
// column, so the indentation typed here is the indentation shown. A check of the text against the
// code, for lengths with --tsv: LengthReport writes six columns (length, ruler, palace,
// subdivision, verdict, record) and --near adds the six that the text describes, twelve in all,
// with the run and its distances before the nearest sizes.
std::string_view HelpText()
{
    // In a raw literal, line breaks, spaces and backslashes stand for themselves. The text starts
    // right after the opening parenthesis, so no blank line comes first, and it ends with a line
    // break. A closing parenthesis directly followed by a double quote would end the literal
    // early; reworded text must avoid that pair or the literal needs a delimiter. The formula
    // given under --rough, worked for the example door of 900x2200mm with a 40 mm frame and the
    // default slack of 5 mm: width 900 - 80 - 5 = 815 mm, height 2200 - 40 - 5 = 2155 mm. A
    // window's height would be 2200 - 80 - 5 = 2115 mm.
    return R"(Usage: nox-lookup [OPTIONS] LENGTH...
       nox-lookup [OPTIONS] --good RULER FROM TO
       nox-lookup [OPTIONS] --objects
       nox-lookup [OPTIONS] --object KEY [--margin MM] [--ruler RULER]
                  [--rough --frame MM [--slack MM]] SIZES
       nox-lookup [OPTIONS] --sheet FILE [--margin MM]
       nox-lookup --help | --version

Looks lengths up on the three Lo Ban rulers (52.2 cm for clear openings such as
doors and windows, 42.9 cm for built masses such as kitchens, platforms and
steps, 38.8 cm for furniture and altars) and prints, for each ruler, the palace
and the sub-division the length falls in and whether it is good or bad. Checks
the objects of a building (a door, a bed, an altar) each on its own ruler and
beside it on the other two, one at a time or a whole saved size sheet.

LENGTH   a decimal number with an optional unit: 810mm, 81cm, 81 or 0.81m
         (centimetres when no unit is given; 1e3mm is read too). A decimal
         comma is read as a point: 81,5 is 81.5 cm. A negative length counts back from the end of
         a ruler's cycle, as the ruler itself does. Several lengths may be given.

Options:
  --script plain|no-accents|unicode|tcvn3
           the script of the Vietnamese names: plain letters without accents
           (plain or no-accents, words that nox takes too), Unicode (UTF-8,
           the default) or TCVN3, written as its 8-bit codes for a terminal or
           a file that uses a TCVN3 font.
  --tsv    tab-separated values with a header line instead of the table: one
           line per length and ruler with the length as given, the ruler (522,
           429 or 388), the palace index, the sub-division index, the verdict
           (good or bad) and the whole palace record (verdict T or X, palace
           name and sub-division names, joined by ";"). With --near six more
           columns: for a good length its good run's first and last position
           and its distances to them (mm, one decimal), for a bad one the
           nearest good sizes in millimetres (empty where they do not apply).
           With --good: one line per good interval with the ruler, its first
           and last millimetre, the palace indices and the palace names.
           With --objects: key, name, dimensions, ruler and clear or outside.
           With --object and --sheet: one line per item, dimension and ruler
           with the item's label, the object's key, the dimension's name, the
           length checked in mm (the clear one for an opening), the ruler, own
           (the object's ruler) or other, the palace and sub-division indices,
           the verdict (good, near an edge, or bad), the distances to the lower
           and upper edge of the good run (mm, one decimal; empty when bad),
           the first and last whole mm of the allowed range (empty when bad or
           when no size keeps the margin), the nearest good whole mm below and
           above (empty when good and not near) and the palace record.
  --near   also gives, on each ruler, for a good length the run of good
           palaces it lies in (its first and last position in mm) and how far
           the length is from either end; for a bad length the nearest good
           whole millimetre below and above it (in cm with one decimal, with
           the difference in mm). A length of zero or more is never given a
           size below zero.
  --good RULER FROM TO
           lists the good intervals of one ruler between FROM and TO, whole
           millimetres, both ends included: a table to print and keep at hand.
           RULER is 522, 429 or 388 (or 52.2, 42.9 or 38.8); FROM and TO are
           lengths as above (centimetres when no unit is given, as nox reads
           them for its PDF table too); the table is in centimetres. A range
           may span at most 10000 m. May be given more than once, and
           together with lengths.
  --objects
           lists the objects that --object and size sheets know: each one's
           key, Vietnamese name, dimensions (in the order sizes are given),
           ruler and whether it is measured clear (an opening) or outside.
  --object KEY SIZES
           checks one object of the list: each size on the object's ruler and
           on the other two, with the good run's distances, the sizes allowed
           by the margin and the nearest good sizes. SIZES is one to three
           lengths joined by x, in the order --objects lists them (width
           first, then length or depth, then height: a desk 120x60x75), as
           many as the object has dimensions or fewer where they allow it:
           81x212, 810x2120mm, 0.81x2.12m. A size without a unit takes the unit
           of the last one (centimetres when that has none either).
  --margin MM
           with --object or --sheet: how far inside its good run a size must
           lie to be good rather than near an edge (a mason's error), 0 to 50
           mm; 5 mm by default, or the sheet's own. In mm when no unit is given.
  --ruler RULER
           with --object other: the ruler to check it on (522, 429 or 388).
  --rough  with --object for an opening (door, window, gate): the sizes are
           the rough (masonry) opening; the clear one checked is width - 2 x
           frame - slack and height - frame - slack (a window: - 2 x frame).
  --frame MM
           with --rough: the frame's width, in mm when no unit is given.
  --slack MM
           with --rough: the fitter's slack, 5 mm by default.
  --sheet FILE
           checks every item of a size sheet saved by Nox (a JSON file).
  -h, --help
           shows this text.
  --version
           shows the program's version.
  --       ends the options: every later argument is a length.

Examples:
  nox-lookup 81                 81 cm on the three rulers
  nox-lookup --near 81 2.1m     two lengths, with their runs or nearest good sizes
  nox-lookup --good 52.2 0 300  the good sizes of the 52.2 cm ruler up to 3 m
  nox-lookup --object door 81x212
                                a door 81 cm wide and 212 cm high
  nox-lookup --object door --rough --frame 40 900x2200mm
                                a door's rough opening, with a 40 mm frame
  nox-lookup --sheet house.json --tsv
                                a saved sheet, for a spreadsheet or a script

The readings are tradition, not engineering.

Exit status: 0 when everything was looked up, 2 for a length that is not a
number, an unknown unit, option, script or object, a ruler that does not
exist, a range that runs the wrong way round, options that do not go together
or a sheet file that cannot be read or is no sound size sheet (with one line
on standard error), 1 when the output cannot be written.
)";
}

}  // namespace nox::lookup
