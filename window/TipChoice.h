// What the tip window shows: its first text, a tip of the file chosen at
// random, or the text that says the file is missing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "window/TipFileReader.h"

namespace nox::window {

inline constexpr std::string_view kTipFileName = "TIPOFDAY.TXT";

// The text of the form as created, in TCVN3 form: the palace Quý nhân and
// its five sub-divisions.
std::u16string InitialTip();

// Shown when there is no tip file (two line breaks in the middle).
std::u16string TipNotFoundText();

// The 1-based index of the next tip, each of 1..tipCount equally likely; 1
// when there are no tips.
int NextTip(std::size_t tipCount, std::mt19937& random);

// The tip at a 1-based index, nullptr when the index is outside the list.
const std::u16string* TipAt(const TipLines& tips, int index);

// The tips of a loaded tip window and the one it shows.
class TipState {
public:
    // Seeds the choice from the clock and appends the file's lines, then
    // chooses one; false when there is no file that can be read.
    bool Load(const std::filesystem::path& path);
    void ChooseRandom();
    const std::u16string* Current() const { return TipAt(tipList, currentTip); }

    const TipLines& Tips() const { return tipList; }
    int CurrentIndex() const { return currentTip; }  // 1-based

private:
    TipLines tipList;
    int currentTip = 0;
    std::mt19937 random;
};

}  // namespace nox::window
