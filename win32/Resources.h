// Identifiers of nox.exe's resources, shared by nox.rc and the code.
#pragma once

#define IDI_NOX 1
#define IDR_FONT_SANS 101
#define IDR_FONT_TCVN3 102
