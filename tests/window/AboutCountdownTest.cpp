/*
 * Checks the texts of the about box and its countdown with neither a window nor a timer. The tests
 * pass a caption and a decimal mark to AboutLoadTexts, and call Tick by hand with the milliseconds
 * that are to have passed, then compare the announcement, its colour and whether the count has
 * ended. Expected texts take the address, name and email from the configuration, so a change there
 * needs none here.
 */
#include "window/AboutCountdown.h"

#include <gtest/gtest.h>

#include <string>

#include "config/NoxConfig.h"
#include "ruler/ScriptCodec.h"
#include "text/Utf8.h"

namespace nox::window {
namespace {

constexpr int kTicksToOpen = 10;
const std::u16string kNoAccentCaption = u"Nox - Tra thuoc Lo Ban";
const std::u16string kUnicodeCaption = u"Nox - Tra thước Lỗ Ban";

std::u16string Address() { return text::Utf16FromUtf8(config::AuthorPageAddress); }

std::u16string CountdownText(const std::u16string& secondsLeft)
{
    return ruler::ToTcvn3(u"Bạn sẽ được chuyển đến " + Address() + u" trong vòng " + secondsLeft
                          + u" giây.");
}

TEST(AboutCountdown, LoadTexts)
{
    struct Case {
        char16_t mark;
        std::u16string numbers;
    };
    // The decimal mark changes only the three sizes in the description; the version reads 1.0.0
    // with either mark.
    const Case cases[] = {{u'.', u"52.2cmm, 42.9cm và 38.8cm"},
                          {u',', u"52,2cmm, 42,9cm và 38,8cm"}};
    for (const Case& c : cases) {
        const AboutTexts texts = AboutLoadTexts(kNoAccentCaption, c.mark);
        EXPECT_EQ(texts.caption, u"About " + kNoAccentCaption);
        EXPECT_EQ(texts.version, u"Version 1.0.0");
        EXPECT_EQ(texts.title, kNoAccentCaption + u"\r\nTac gia: KS. "
                                   + text::Utf16FromUtf8(config::AuthorName));
        EXPECT_EQ(
            texts.description,
            ruler::ToTcvn3(u"Email Tac gia: " + text::Utf16FromUtf8(config::AuthorEmail)
                           + u"\r\nPhần mềm tra thước Lỗ Ban giúp tra nhanh các kích thước cơ "
                             u"bản từ 0-15m. áp dụng cho 3 loại thước phổ biến là "
                           + c.numbers));
    }
}

// The caption comes in the main window's script; the title is shown in it.
TEST(AboutCountdown, TitleKeepsTheScriptOfTheCaption)
{
    struct Case {
        std::u16string caption;
        ruler::ScriptIndex script;
    };
    // AboutLoadTexts is given no script, so it has to tell it from the caption's characters alone;
    // hence one caption in each script.
    const Case cases[] = {{kNoAccentCaption, ruler::kNoAccents},
                          {kUnicodeCaption, ruler::kUnicode},
                          {ruler::ToTcvn3(kUnicodeCaption), ruler::kTcvn3}};
    for (const Case& c : cases) {
        const AboutTexts texts = AboutLoadTexts(c.caption, u'.');
        EXPECT_EQ(texts.titleScript, c.script);
        EXPECT_EQ(texts.caption, u"About " + c.caption);
        // The 2 takes in the line break after the caption; what follows it is not compared here.
        EXPECT_EQ(texts.title.substr(0, c.caption.size() + 2), c.caption + u"\r\n");
    }
}

TEST(AboutCountdown, LoadedAnnouncementIsRedWithoutANumber)
{
    // No Tick has been called yet, so the sentence stops before the seconds.
    const AboutCountdown countdown;
    EXPECT_EQ(countdown.Announcement(),
              ruler::ToTcvn3(u"Bạn sẽ được chuyển đến " + Address() + u" trong vòng"));
    EXPECT_EQ(countdown.AnnouncementColour(), drawing::kRed);
}

// From 10 down to 1, blue first, and the tenth tick opens the page.
TEST(AboutCountdown, CountsDownTenTicksThenOpensThePage)
{
    AboutCountdown countdown;
    for (int tick = 1; tick <= kTicksToOpen; ++tick) {
        const bool ends = countdown.Tick(AboutCountdown::kIntervalMs);
        // The number shown is what was left before this tick: the first shows 10 + 1 - 1 = 10, and
        // the tenth shows 1 while Tick returns true.
        const std::string n = std::to_string(kTicksToOpen + 1 - tick);
        EXPECT_EQ(countdown.Announcement(), CountdownText(std::u16string(n.begin(), n.end())))
            << tick;
        // The colour alternates with each tick, odd ones blue and even ones red.
        EXPECT_EQ(countdown.AnnouncementColour(), tick % 2 == 1 ? drawing::kBlue : drawing::kRed)
            << tick;
        EXPECT_EQ(ends, tick == kTicksToOpen) << tick;
    }
}

// The count goes by the time the timer says has passed.
TEST(AboutCountdown, LongerTicksEndSooner)
{
    // Ten seconds in steps of four: the second tick shows 10 - 4 = 6, and the third shows 10 - 8 =
    // 2. That third tick brings the total to 12 seconds, past the ten, so it ends the count even
    // though the number shown is not 1.
    AboutCountdown countdown;
    EXPECT_FALSE(countdown.Tick(4000));
    EXPECT_FALSE(countdown.Tick(4000));
    EXPECT_EQ(countdown.Announcement(), CountdownText(u"6"));
    EXPECT_TRUE(countdown.Tick(4000));
    EXPECT_EQ(countdown.Announcement(), CountdownText(u"2"));
}

}  // namespace
}  // namespace nox::window
