/*
 * Keeps a plain phrase for the palaces and sub-divisions as constant Unicode text and hands out
 * references to copies prepared in every script. The first look-up of a meaning converts the
 * tables of all rulers together; later ones only index into the result. Rows are tied to the
 * palace tables by position alone, so a change of order on one side must be made on the other too.
 * A place or script out of range ends at one shared empty text.
 */
#include "ruler/PalaceMeanings.h"

#include <array>
#include <string_view>
#include <vector>

#include "ruler/RulerKinds.h"
#include "ruler/ScriptTexts.h"

namespace nox::ruler {
namespace {

// The 522 mm ruler fills all five slots of a row. The rows of the other two give four phrases and
// leave the fifth slot an empty view, which Prepare does not copy.
constexpr std::size_t kMostSubdivisions = 5;

// Names that recur on several rulers mean the same wherever they appear.
constexpr std::u16string_view kNobleHelper = u"Có người tốt giúp đỡ";
constexpr std::u16string_view kLearning = u"Học hành tấn tới";
constexpr std::u16string_view kWealthLost = u"Hao mất tiền của";
constexpr std::u16string_view kRiches = u"Giàu sang phú quý";
constexpr std::u16string_view kTreasureIn = u"Của quý vào nhà";
constexpr std::u16string_view kWealth = u"Tiền của dồi dào";
constexpr std::u16string_view kWealthVirtue = u"Có của lại có đức";
constexpr std::u16string_view kHarmony = u"Mọi bề hòa thuận";
constexpr std::u16string_view kBlessing = u"Đón điều phúc đến";
constexpr std::u16string_view kIllness = u"Bệnh tật ốm đau";
constexpr std::u16string_view kWealthEbbs = u"Tiền của hao dần";
constexpr std::u16string_view kOfficials = u"Vướng chuyện với quan chức";
constexpr std::u16string_view kJailed = u"Bị giam cầm";
constexpr std::u16string_view kWidowed = u"Cô đơn, góa bụa";
constexpr std::u16string_view kRobbed = u"Bị cướp mất của";
constexpr std::u16string_view kHarassed = u"Bị quan chức làm khó";
constexpr std::u16string_view kLoss = u"Mất mát của cải";
constexpr std::u16string_view kRighteous = u"Sống có đạo nghĩa";
constexpr std::u16string_view kSonAdded = u"Nhà có thêm con trai";
constexpr std::u16string_view kBenefit = u"Được lợi";
constexpr std::u16string_view kNobleChild = u"Sinh con giỏi giang";
constexpr std::u16string_view kGreatFortune = u"Rất may mắn";
constexpr std::u16string_view kOffice = u"Thăng quan tiến chức";
constexpr std::u16string_view kExamsGoWell = u"Thi cử thuận lợi";
constexpr std::u16string_view kWindfall = u"Được của bất ngờ";
constexpr std::u16string_view kPartedByDeath = u"Người thân mất đi";
constexpr std::u16string_view kLeavingHome = u"Phải xa quê";
constexpr std::u16string_view kHarm = u"Gặp điều có hại";
constexpr std::u16string_view kDisasterComes = u"Tai ương ập đến";
constexpr std::u16string_view kLineEnds = u"Tuyệt đường con cháu";
constexpr std::u16string_view kFallingIll = u"Mắc bệnh";
constexpr std::u16string_view kQuarrels = u"Cãi cọ, thị phi";
constexpr std::u16string_view kPassingExams = u"Thi đỗ đạt";
constexpr std::u16string_view kFlourishing = u"Hưng thịnh";
constexpr std::u16string_view kWealthThrives = u"Tiền của thịnh vượng";
// Sources agree on no reading.
constexpr std::u16string_view kUnknown = u"";

// The views point at string literals, which live as long as the program, so the tables can be
// constexpr and own nothing.
struct PalaceText {
    std::u16string_view palace;
    std::array<std::u16string_view, kMostSubdivisions> subdivisions;
};

// In the order of the palace tables, ruler by ruler as kRulerKinds.
constexpr std::array<PalaceText, 8> kMeanings522{{
    {kNobleHelper,
     {u"Có quyền hành và bổng lộc", u"Giữ được lòng tin", u"Được làm quan", u"Làm ăn phát đạt",
      u"Sáng dạ"}},
    {u"Nguy hiểm, tai ương",
     {kUnknown, kUnknown, u"Con cái bất hiếu", u"Gặp tai họa", u"Đau ốm lâu ngày"}},
    {u"Tai ương từ trời", {kUnknown, kUnknown, u"Thân thể tổn thương", kWealthLost, kUnknown}},
    {u"Của cải trời ban",
     {kLearning, u"Giỏi chữ nghĩa", u"Thanh cao, được kính trọng", u"Có nguồn thu nhập",
      u"Lộc trời ban"}},
    {u"Gặp may nhờ người",
     {kUnknown, kRiches, kTreasureIn, u"Sống đủ mười điều thiện", u"Có tài văn chương"}},
    {u"Sống cô đơn",
     {u"Gặp kẻ vô ơn", u"Mất hy vọng", u"Gia đình tan tác", u"Sa đà ăn nhậu", u"Sa vào dục vọng"}},
    {u"Rủi ro bất ngờ như trộm từ trời",
     {u"Dễ bị tai biến", u"Rước dịch bệnh", kUnknown, u"Vướng tù tội", kUnknown}},
    {u"Chức cao quyền trọng",
     {u"Rất nhiều tiền của", kLearning, u"Được thêm tiền của", u"Con cái hiếu thảo", kNobleHelper}},
}};

// Slots follow the sub-division fields of the same record: in palace 1, slot 2 is kJailed, which
// stands for "Lao Chấp", the third name after "Bệnh" in the palace table.
constexpr std::array<PalaceText, 8> kMeanings429{{
    {kWealth, {kWealthVirtue, u"Có kho của quý", kHarmony, kBlessing}},
    {kIllness, {kWealthEbbs, kOfficials, kJailed, kWidowed}},
    {u"Chia lìa", {kUnknown, kRobbed, kHarassed, kLoss}},
    {kRighteous, {kSonAdded, kBenefit, kNobleChild, kGreatFortune}},
    {kOffice, {kExamsGoWell, kWindfall, u"Đức độ thêm lên", kRiches}},
    {u"Bị cướp bóc, tai ương", {kPartedByDeath, u"Nhà vắng người dần", kLeavingHome, kWealthLost}},
    {kHarm, {kDisasterComes, kLineEnds, u"Bệnh tật kéo đến", kQuarrels}},
    {u"Vững gốc vững nền", {u"Tiền của kéo đến", kPassingExams, kTreasureIn, kFlourishing}},
}};

// Ten palaces here, not eight. A reading shared with the 429 mm ruler can run the other way:
// palace 8 lists the four phrases of palace 1 there in reverse, so a row cannot be copied across
// by its palace. In palace 0 two differently named sub-divisions, slots 1 and 3, carry the same
// phrase.
constexpr std::array<PalaceText, 10> kMeanings388{{
    {u"Nhà đông con cháu", {u"Có sao phúc chiếu", kPassingExams, kWealthThrives, kPassingExams}},
    {kHarm, {kQuarrels, kFallingIll, kLineEnds, kDisasterComes}},
    {u"Thịnh vượng", {u"Được ơn trời", u"Có việc vui", kTreasureIn, u"Nhận điều phúc"}},
    {u"Vất vả khổ sở", {kLoss, kHarassed, kRobbed, u"Không người nối dõi"}},
    {kRighteous, {kGreatFortune, kWealthThrives, kBenefit, u"Kho báu trời cho"}},
    {kOffice, {kRiches, kTreasureIn, kWindfall, kExamsGoWell}},
    {u"Chết chóc", {kLeavingHome, kPartedByDeath, u"Nhà hao con trai", kWealthLost}},
    {u"Hưng thịnh đi lên", {kPassingExams, kNobleChild, kSonAdded, kFlourishing}},
    {u"Mất mát", {kWidowed, kJailed, kOfficials, kWealthEbbs}},
    {kWealth, {kBlessing, kHarmony, kTreasureIn, kWealthVirtue}},
}};

constexpr std::u16string_view kTraditionNote =
    u"Cát hung theo thước Lỗ Ban là tín ngưỡng dân gian, không phải tính toán kỹ thuật.";

// Texts here are indexed by script. The sub-divisions are a vector, not a fixed array, so that its
// size is the ruler's real count and can serve as the bound in SubdivisionMeaning.
struct PreparedPalace {
    ScriptTexts palace;
    std::vector<ScriptTexts> subdivisions;
};

using PreparedRuler = std::vector<PreparedPalace>;

// A template because the tables differ in length, 8 or 10 palaces. The kind passed must be the one
// the table belongs to, since its sub-division count decides how much of each row is taken.
template <std::size_t Palaces>
PreparedRuler Prepare(const std::array<PalaceText, Palaces>& meanings, const RulerKind& kind)
{
    PreparedRuler prepared;
    for (const PalaceText& text : meanings) {
        PreparedPalace palace{InEveryScript(text.palace), {}};
        // Takes 5 slots on the 522 mm ruler and 4 on the others. The count must not exceed
        // kMostSubdivisions, or the row would be read past its end. An unknown reading is copied
        // like the rest, so those after it keep their index.
        for (int subdivision = 0; subdivision < kind.subdivisions; ++subdivision) {
            palace.subdivisions.push_back(InEveryScript(text.subdivisions[subdivision]));
        }
        prepared.push_back(std::move(palace));
    }
    return prepared;
}

const PreparedRuler* FindRuler(double rulerLength)
{
    // Built on the first call, even one for an unknown ruler, and never changed afterwards, so
    // references into it stay valid. The three lines must keep the order of kRulerKinds, because
    // the index below is taken from there.
    static const std::array<PreparedRuler, kRulerKinds.size()> all{
        Prepare(kMeanings522, kRulerKinds[0]),
        Prepare(kMeanings429, kRulerKinds[1]),
        Prepare(kMeanings388, kRulerKinds[2]),
    };
    const RulerKind* kind = FindRulerKind(rulerLength);
    // FindRulerKind returns a pointer into kRulerKinds, so the subtraction gives the ruler's
    // index: 2 for a length of 388.
    return kind != nullptr ? &all[kind - kRulerKinds.data()] : nullptr;
}

// The look-ups return references, so a missing text needs an object that outlives the call; a
// temporary would dangle.
const std::u16string& NoText()
{
    static const std::u16string none;
    return none;
}

bool IsScript(ScriptIndex script) { return script >= 0 && script < kScriptCount; }

// The bound is the ruler's own palace count: palace 8 is found on the 388 mm ruler but gives
// nullptr on the 429 mm one, which ends at 7.
const PreparedPalace* FindPalace(double rulerLength, int palace)
{
    const PreparedRuler* ruler = FindRuler(rulerLength);
    if (ruler == nullptr || palace < 0 || palace >= static_cast<int>(ruler->size())) {
        return nullptr;
    }
    return &(*ruler)[palace];
}

}  // namespace

const std::u16string& PalaceMeaning(double rulerLength, int palace, ScriptIndex script)
{
    const PreparedPalace* found = FindPalace(rulerLength, palace);
    // The script is checked before it is used as an index, as ScriptIndex is a plain signed
    // integer that can hold a value outside the three scripts.
    return found != nullptr && IsScript(script) ? found->palace[script] : NoText();
}

const std::u16string& SubdivisionMeaning(double rulerLength, int palace, int subdivision,
                                         ScriptIndex script)
{
    const PreparedPalace* found = FindPalace(rulerLength, palace);
    // Sub-division 4 passes on the 522 mm ruler only; elsewhere the prepared vector has four
    // entries, 0 to 3.
    if (found == nullptr || !IsScript(script) || subdivision < 0
        || subdivision >= static_cast<int>(found->subdivisions.size())) {
        return NoText();
    }
    return found->subdivisions[subdivision][script];
}

const std::u16string& TraditionNote(ScriptIndex script)
{
    // Converted once, at the first call, apart from the ruler tables: asking for the note does not
    // prepare the meanings.
    static const ScriptTexts note = InEveryScript(kTraditionNote);
    return IsScript(script) ? note[script] : NoText();
}

}  // namespace nox::ruler
