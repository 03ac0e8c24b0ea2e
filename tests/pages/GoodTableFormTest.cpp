// The good-size table's form, as its dialog and the command line read it.
#include "pages/GoodTableForm.h"

#include <gtest/gtest.h>

#include "pages/PageTexts.h"
#include "ruler/ScriptCodec.h"
#include "sheet/SheetTexts.h"

namespace nox::pages {
namespace {

// One filled-in form and what reading it must give. The millimetres are compared when problem is
// kNone, so the zeros in refused rows are not checked; number is compared in each row, and its
// default states that the boxes raise no number problem.
struct FormCase {
    const char16_t* from;
    const char16_t* to;
    char16_t mark;
    GoodTableProblem problem;
    int fromMm, toMm;
    text::NumberProblem number = text::NumberProblem::kNone;  // why from or to is no number
};

class GoodTableFormRead : public testing::TestWithParam<FormCase> {};

TEST_P(GoodTableFormRead, ReadsOrSaysWhatIsWrong)
{
    const FormCase& c = GetParam();
    const GoodTableReading reading = ReadGoodTableForm(TableRuler::k429, c.from, c.to, c.mark);
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_EQ(reading.number, c.number);
    if (c.problem == GoodTableProblem::kNone) {
        EXPECT_EQ(reading.request.ruler, TableRuler::k429);
        EXPECT_EQ(reading.request.fromMm, c.fromMm);
        EXPECT_EQ(reading.request.toMm, c.toMm);
    } else {
        // Each refused form must have a text to show, whatever the problem.
        const std::u16string text = ProblemText(reading, ruler::kUnicode);
        EXPECT_FALSE(text.empty());
        // A number refused for its marks: the box's name, and why.
        const std::u16string why = sheet::NumberProblemText(c.number, ruler::kUnicode);
        // For these two number problems the message must also contain the reason itself; for the
        // others, being non-empty is enough.
        if (c.number == text::NumberProblem::kGroupSeparators
            || c.number == text::NumberProblem::kTwoMarks) {
            EXPECT_NE(text.find(why), std::u16string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, GoodTableFormRead,
    testing::Values(FormCase{u"0", u"3000", u'.', GoodTableProblem::kNone, 0, 3000},
                    FormCase{u" 700 ", u"1500.5", u',', GoodTableProblem::kNone, 700, 1500},
                    FormCase{u"700,4", u"900.6", u'.', GoodTableProblem::kNone, 701, 900},
                    FormCase{u"700,4", u"900,6", u',', GoodTableProblem::kNone, 701, 900},
                    FormCase{u"15000", u"15000", u'.', GoodTableProblem::kNone, 15000, 15000},
                    FormCase{u"", u"10", u'.', GoodTableProblem::kFromNotANumber, 0, 0,
                             text::NumberProblem::kEmpty},
                    FormCase{u"abc", u"10", u'.', GoodTableProblem::kFromNotANumber, 0, 0,
                             text::NumberProblem::kNotANumber},
                    FormCase{u"inf", u"10", u'.', GoodTableProblem::kFromNotANumber, 0, 0},
                    FormCase{u"1", u"x", u'.', GoodTableProblem::kToNotANumber, 0, 0,
                             text::NumberProblem::kNotANumber},
                    FormCase{u"1.234,5", u"3000", u',', GoodTableProblem::kFromNotANumber, 0, 0,
                             text::NumberProblem::kGroupSeparators},
                    FormCase{u"10", u"1,500", u'.', GoodTableProblem::kFromAfterTo, 0, 0},
                    FormCase{u"0", u"8.10.5", u'.', GoodTableProblem::kToNotANumber, 0, 0,
                             text::NumberProblem::kTwoMarks},
                    FormCase{u"-1", u"10", u'.', GoodTableProblem::kOutOfRange, 0, 0},
                    FormCase{u"0", u"15001", u'.', GoodTableProblem::kOutOfRange, 0, 0},
                    FormCase{u"20", u"10", u'.', GoodTableProblem::kFromAfterTo, 0, 0},
                    // No whole millimetre between them.
                    FormCase{u"10.2", u"10.8", u'.', GoodTableProblem::kFromAfterTo, 0, 0}));

TEST(GoodTableForm, RulersByNameAndLength)
{
    EXPECT_EQ(TableRulerNamed("522"), TableRuler::k522);
    EXPECT_EQ(TableRulerNamed("429"), TableRuler::k429);
    EXPECT_EQ(TableRulerNamed("388"), TableRuler::k388);
    EXPECT_EQ(TableRulerNamed("all"), TableRuler::kAll);
    // The rulers' lengths in centimetres, as nox-lookup names them too.
    EXPECT_EQ(TableRulerNamed("52.2"), TableRuler::k522);
    EXPECT_EQ(TableRulerNamed("42.9"), TableRuler::k429);
    EXPECT_EQ(TableRulerNamed("38.8"), TableRuler::k388);
    // A misplaced point or a missing digit finds no ruler: the point is not simply dropped, nor is
    // the name matched by its beginning.
    EXPECT_EQ(TableRulerNamed("5.22"), std::nullopt);
    EXPECT_EQ(TableRulerNamed("52"), std::nullopt);
    EXPECT_EQ(TableRulerNamed(""), std::nullopt);
    EXPECT_EQ(RulerLengthOf(TableRuler::k522), 522);
    EXPECT_EQ(RulerLengthOf(TableRuler::k388), 388);
    // All the rulers together have no one length, so the answer is 0; a caller must not take it
    // for a real length.
    EXPECT_EQ(RulerLengthOf(TableRuler::kAll), 0);
}

TEST(PageTexts, HeadingsInEachScript)
{
    const GoodTableRequest one{TableRuler::k522, 700, 1500};
    const GoodTableRequest all{TableRuler::kAll, 0, 3000};
    // The given mark goes into the ruler's length, so 522 with ',' reads "52,2 cm". The heading
    // for all rulers shows no decimal number.
    EXPECT_EQ(TableHeading(one, ruler::kUnicode, u','),
              u"Cỡ tốt trên thước 52,2 cm, từ 700 đến 1500 mm");
    EXPECT_EQ(TableHeading(all, ruler::kNoAccents, u'.'),
              u"Co tot tren ca ba thuoc, tu 0 den 3000 mm");
    // 3 is none of the script indexes used here, and gives an empty text rather than a fallback
    // script.
    EXPECT_EQ(TableHeading(one, 3, u','), u"");
    EXPECT_EQ(PageTextsIn(ruler::kUnicode).exportPdf, u"Xuất PDF...");
    EXPECT_EQ(PageTextsIn(ruler::kNoAccents).exportPdf, u"Xuat PDF...");
    EXPECT_EQ(PageTextsIn(ruler::kTcvn3).exportPdf, ruler::InScript(u"Xuất PDF...", ruler::kTcvn3));
    // Guards against the TCVN3 table merely repeating the Unicode text, which the word's accented
    // letter makes different.
    EXPECT_NE(PageTextsIn(ruler::kTcvn3).exportPdf, PageTextsIn(ruler::kUnicode).exportPdf);
}

TEST(PageTexts, ProgressSaysTheLayoutThenThePageBeingDrawn)
{
    // A total of 0 means the pages are not laid out yet, so the 12 before it is not shown.
    EXPECT_EQ(PageProgressText(12, 0, ruler::kUnicode), u"Đang chuẩn bị các trang...");
    // The first number counts from 0 and is shown from 1: index 3 of 12 is page 4, and index 9 of
    // 10 is the last page.
    EXPECT_EQ(PageProgressText(3, 12, ruler::kUnicode), u"Trang 4 / 12");
    EXPECT_EQ(PageProgressText(0, 671, ruler::kNoAccents), u"Trang 1 / 671");
    // The numbers stay digits in TCVN3, after the words in its codes.
    EXPECT_EQ(PageProgressText(9, 10, ruler::kTcvn3),
              ruler::InScript(u"Trang ", ruler::kTcvn3) + u"10 / 10");
    EXPECT_EQ(PageProgressText(1, 2, 3), u"");
}

}  // namespace
}  // namespace nox::pages
