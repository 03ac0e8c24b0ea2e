// The member names of a size sheet file, as docs/sheet-format.md lists them,
// for its reader, its writer and the account of a file the parser refused.
#pragma once

namespace nox::window::sheet_member {

inline constexpr const char* kFormat = "format";
inline constexpr const char* kVersion = "version";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kMargin = "margin_mm";
inline constexpr const char* kItems = "items";
inline constexpr const char* kLabel = "label";
inline constexpr const char* kObject = "object";
inline constexpr const char* kLengths = "lengths_mm";
inline constexpr const char* kRough = "rough";
inline constexpr const char* kFrame = "frame_mm";
inline constexpr const char* kSlack = "slack_mm";
inline constexpr const char* kRuler = "ruler";

}  // namespace nox::window::sheet_member
