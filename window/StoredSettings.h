// The values the windows keep between runs, each declared once with its
// place in the store, its kind, its default and the check of what is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ruler/Script.h"
#include "window/SettingsStore.h"

namespace nox::window {

// The main window's values: the view's left edge and the script, under the
// program's key.
SettingName LastOrXName();
SettingName LanguageName();

// Any 32-bit value, taken as it is; 0 when missing.
std::int32_t ReadLastOrX(const SettingsStore& store);

// A script outside 0..2, or none stored, reads as 0 (no accents).
ruler::ScriptIndex ReadLanguage(const SettingsStore& store);

// The script of pages written from the command line without --script: the
// one last used, or Unicode when no script was ever stored (a PDF is read
// by others, who need the accents more than the program's first look does).
ruler::ScriptIndex ReadPageLanguage(const SettingsStore& store);

// The closing write of the main window, both values together: the view's
// left edge rounded to the nearest integer, halves to even, held within 32
// bits, and the script.
void WriteClosingValues(SettingsStore& store, double viewOrigin, ruler::ScriptIndex script);

// The margin sizes are checked with, in millimetres, under the program's key
// as text ("5", "2.5"), so that it reads as it is in a registry editor. Text
// that is no number, or a number outside 0..50 mm, reads as the default 5 mm.
SettingName MarginName();
double ReadMargin(const SettingsStore& store);
// Held within 0..50 mm and written to one decimal, as the margin boxes show it.
void WriteMargin(SettingsStore& store, double marginMm);

// The tip window's values, per application as Visual Basic programs keep
// theirs. The application name is the base name of the executable file.
std::string ApplicationName(std::string_view executablePath);
SettingName ShowTipsNextTimeName(std::string_view applicationName);
SettingName ShowTipsAtStartupName(std::string_view applicationName);

// False only when the stored text reads as 0 (rounded, halves to even): the
// tip window then unloads itself. Text that is no 32-bit number counts as
// the default 1.
bool ReadShowTipsNextTime(const SettingsStore& store, std::string_view applicationName);
// The check box's state as text, "1" ticked or "0".
void WriteShowTipsAtStartup(SettingsStore& store, std::string_view applicationName, bool ticked);

// The sheet files offered again at the next start (see RecentSheets.h):
// texts "RecentSheet1", the most recent, to "RecentSheet5" under the program's
// key. Reading skips a missing or empty slot and a path given twice.
SettingName RecentSheetName(std::size_t slot);  // slot 1 to kRecentSheetCount
std::vector<std::string> ReadRecentSheets(const SettingsStore& store);
// All five slots together: a path in each slot the list fills, and the slots
// past its end (or holding an empty path) removed, so that the key holds no
// empty value.
void WriteRecentSheets(SettingsStore& store, const std::vector<std::string>& recent);
// A sheet file opened or saved goes first in the list; one that could no
// longer be opened leaves it (see RecentSheets.h). Each is one write.
// A name that is no text cannot be kept in the settings, nor offered again.
void RememberRecentSheet(SettingsStore& store, const std::filesystem::path& file);
void ForgetRecentSheet(SettingsStore& store, const std::filesystem::path& file);

}  // namespace nox::window
