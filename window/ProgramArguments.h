// What the window program (nox, nox.exe) is asked on its command line: to
// show its window, with a size sheet to open, its help or its version, or to
// write a PDF without a window.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "window/PdfArguments.h"

namespace nox::window {

enum class ProgramAction { kRun, kHelp, kVersion, kPdf, kUsageError };

struct ProgramRequest {
    ProgramAction action = ProgramAction::kRun;
    std::filesystem::path sheetFile;  // the argument's path, byte for byte; empty when none
    std::string error;                // for kUsageError: one line, without the program's name
    PdfJob pdf;                       // for kPdf
};

// Whether the program writes PDFs from its command line: the Qt program does;
// nox.exe prints through Windows' PDF printer instead.
enum class PdfCommand { kTaken, kNotTaken };

// The arguments after the program name, as text::PathOf reads them (bytes on
// Linux, UTF-8 on Windows). --help and --version end the reading; a --pdf
// among the options, where taken, reads them all as ReadPdfArguments does.
ProgramRequest ReadProgramArguments(const std::vector<std::string>& args, PdfCommand pdf);

// What the program writes instead of showing its window: the help or the
// version for standard output, or an error line for standard error.
struct ProgramReply {
    std::string text;
    bool isError = false;
    int exitStatus = 0;
};

inline constexpr int kProgramUsageStatus = 2;

// For a request other than kRun; program is the name the lines start with.
ProgramReply ReplyTo(const ProgramRequest& request, std::string_view program, PdfCommand pdf);

// What --help shows: every option this program takes.
std::string ProgramHelpText(PdfCommand pdf);

// What --version shows: "nox 1.0.0", from the version the build was given.
std::string VersionLine(std::string_view program);

}  // namespace nox::window
