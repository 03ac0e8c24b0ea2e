// Numbers as the look-up writes them.
#pragma once

#include <cstdint>
#include <string>

namespace nox::lookup {

// The shortest decimal text that reads back as the same double: 810, 812.3.
std::string MillimetreText(double mm);

// Whole millimetres in centimetres with one decimal, which is exact: 803 -> "80.3".
std::string CentimetreText(std::int64_t mm);

// A signed difference in millimetres to the nearest hundred-thousandth (the
// finest step the look-up sees), without trailing zeros: "+14", "-0.7".
std::string DifferenceText(double mm);

// A ruler by its cycle, as the TSV output names it: "522".
std::string RulerNumberText(double rulerLength);

// A ruler as people name it: "52.2 cm".
std::string RulerNameText(double rulerLength);

}  // namespace nox::lookup
