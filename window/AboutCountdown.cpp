/*
 * Composes the About dialog's texts and runs the countdown of its announcement. AboutLoadTexts
 * keeps no state, while AboutCountdown holds the elapsed time, the line and its colour between
 * ticks. Vietnamese passages are converted to TCVN3 piece by piece and joined with ASCII pieces,
 * which read the same in that script. Tick only reports the end of the count; acting on it is left
 * to the caller.
 */
#include "window/AboutCountdown.h"

#include <array>
#include <charconv>
#include <string>

#include "config/NoxConfig.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"
#include "ruler/Units.h"
#include "text/Utf8.h"
#include "window/Blink.h"

namespace nox::window {

namespace {

constexpr int kCountdownSeconds = 10;
constexpr int kMsPerSecond = 1000;
constexpr std::int32_t kRedirectAfterMs = kCountdownSeconds * kMsPerSecond;
constexpr char16_t kLastAsciiCode = 0x7F;
constexpr char16_t kLastLatin1Code = 0xFF;
constexpr std::size_t kNumberTextBytes = 32;

// Widens byte by byte, so it is right for 7-bit text only.
std::u16string Ascii(std::string_view text) { return {text.begin(), text.end()}; }

// The default conversion of a number to text: shortest form, the given decimal mark.
std::u16string NumberText(double value, char16_t decimalMark)
{
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room here.
    std::array<char, kNumberTextBytes> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::u16string text = Ascii(std::string_view(buffer.data(), result.ptr - buffer.data()));
    // to_chars ignores the locale and writes a point: 52.2 becomes 52,2 when the mark is a comma.
    for (char16_t& c : text) {
        if (c == u'.')
            c = decimalMark;
    }
    return text;
}

std::u16string RulerLengthCmText(std::size_t kind, char16_t decimalMark)
{
    // kind indexes kRulerKinds unchecked; the lengths there are in millimetres.
    return NumberText(ruler::kRulerKinds[kind].length / ruler::kMmPerCm, decimalMark);
}

// The main window's caption comes in the script it was in: a TCVN3 text keeps
// every unit below 0x100 and uses some above 0x7F, where a Unicode Vietnamese
// text almost always has letters beyond 0xFF (ư, ơ, ă, đ, the toned vowels).
ruler::ScriptIndex ScriptOfCaption(std::u16string_view caption)
{
    // One character above 0xFF settles the answer at once, but TCVN3 can be told only after the
    // whole caption is read. An empty caption counts as having no accents.
    bool beyondAscii = false;
    for (const char16_t c : caption) {
        if (c > kLastLatin1Code)
            return ruler::kUnicode;
        beyondAscii = beyondAscii || c > kLastAsciiCode;
    }
    return beyondAscii ? ruler::kTcvn3 : ruler::kNoAccents;
}

std::u16string AnnouncementStart()
{
    return ruler::ToTcvn3(u"Bạn sẽ được chuyển đến ")
           + text::Utf16FromUtf8(config::AuthorPageAddress);
}

}  // namespace

AboutTexts AboutLoadTexts(std::u16string_view mainCaption, char16_t decimalMark)
{
    const std::u16string caption(mainCaption);
    AboutTexts texts;
    texts.caption = u"About " + caption;
    texts.version = u"Version " + Ascii(std::to_string(config::VersionMajor)) + u"."
                    + Ascii(std::to_string(config::VersionMinor)) + u"."
                    + Ascii(std::to_string(config::VersionRevision));
    texts.title = caption + u"\r\nTac gia: KS. " + text::Utf16FromUtf8(config::AuthorName);
    // Judged from the caption alone, without the author line added to the title.
    texts.titleScript = ScriptOfCaption(caption);
    texts.description =
        u"Email Tac gia: " + text::Utf16FromUtf8(config::AuthorEmail) + u"\r\n"
        + ruler::ToTcvn3(u"Phần mềm tra thước Lỗ Ban giúp tra nhanh các kích thước cơ bản từ "
                         u"0-15m. áp dụng cho 3 loại thước phổ biến là ")
        + RulerLengthCmText(0, decimalMark) + u"cmm, " + RulerLengthCmText(1, decimalMark)
        + ruler::ToTcvn3(u"cm và ") + RulerLengthCmText(2, decimalMark) + u"cm";
    return texts;
}

// Until the first tick the line names no number of seconds.
AboutCountdown::AboutCountdown()
    : announcement(AnnouncementStart() + ruler::ToTcvn3(u" trong vòng"))
{}

bool AboutCountdown::Tick(int intervalMs)
{
    // Taken before the time advances: the first tick shows 10 - 0 = 10, and the tenth, at 9000 ms,
    // shows 1 and ends the count.
    const int secondsLeft = kCountdownSeconds - redirectElapsed / kMsPerSecond;
    // The colour starts red, so the first tick turns it blue.
    colour = Blink(colour);
    announcement = AnnouncementStart() + ruler::ToTcvn3(u" trong vòng ")
                   + Ascii(std::to_string(secondsLeft)) + ruler::ToTcvn3(u" giây.");
    redirectElapsed += intervalMs;
    // At or past the limit, so uneven intervals end too: ticks of 3000 ms stop at 12000. Further
    // ticks would keep returning true.
    return redirectElapsed >= kRedirectAfterMs;
}

}  // namespace nox::window
