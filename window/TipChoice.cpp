/*
 * Supplies the tip window's texts and picks its tips. TipState::Load seeds the generator, appends
 * the lines of the file and has NextTip draw a 1-based index, which Current turns into a text
 * through TipAt.
 */
#include "window/TipChoice.h"

#include <chrono>
#include <iterator>
#include <optional>

#include "ruler/PalaceFields.h"
#include "ruler/PalaceTables.h"
#include "ruler/ScriptCodec.h"

namespace nox::window {

namespace {

constexpr double kQuyNhanRulerMm = 522.0;  // Quý nhân is palace 0 of the 52.2 cm ruler
constexpr int kQuyNhanPalace = 0;

}  // namespace

std::u16string InitialTip()
{
    // The fields are asked for in TCVN3, so only the literal words around them go through ToTcvn3.
    const auto& fields = ruler::PalaceFields(kQuyNhanRulerMm, ruler::kTcvn3, kQuyNhanPalace);
    std::u16string tip = ruler::ToTcvn3(u"Cung ") + ruler::PalaceName(fields)
                         + ruler::ToTcvn3(u" là cung tốt; năm cung nhỏ của nó là ");
    // The first empty name ends the list.
    for (int i = 0; !ruler::SubdivisionName(fields, i).empty(); ++i) {
        if (i > 0)
            tip += u", ";
        tip += ruler::SubdivisionName(fields, i);
    }
    return tip + u".";
}

std::u16string TipNotFoundText()
{
    const std::u16string name(kTipFileName.begin(), kTipFileName.end());
    return u"That the " + name + u" file was not found? \r\n\r\n" + u"Create a text file named "
           + name + u" using NotePad with 1 tip per line. "
           + u"Then place it in the same directory as the application. ";
}

int NextTip(std::size_t tipCount, std::mt19937& random)
{
    // A distribution from 1 to 0 would be undefined. Index 1 of an empty list makes TipAt return
    // nullptr.
    if (tipCount == 0)
        return 1;
    return std::uniform_int_distribution<int>(1, static_cast<int>(tipCount))(random);
}

const std::u16string* TipAt(const TipLines& tips, int index)
{
    // This also covers index 0, which TipState holds before its first load.
    if (index < 1 || static_cast<std::size_t>(index) > tips.size())
        return nullptr;
    // The pointer goes into the list itself, so a later Load that appends tips can invalidate it.
    return &tips[static_cast<std::size_t>(index) - 1];
}

bool TipState::Load(const std::filesystem::path& path)
{
    random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    std::optional<TipLines> lines = ReadTipFile(path);
    // A failed read leaves the earlier tips and the current index as they were.
    if (!lines)
        return false;
    tipList.insert(tipList.end(), std::make_move_iterator(lines->begin()),
                   std::make_move_iterator(lines->end()));
    ChooseRandom();
    return true;
}

void TipState::ChooseRandom() { currentTip = NextTip(tipList.size(), random); }

}  // namespace nox::window
