// Text and paths on systems without the Windows registry: both are UTF-8.
#include <sys/stat.h>

#include "settings/SystemApi.h"

namespace nox::settings::sys {

std::string ToSystemText(const std::string& utf8) { return utf8; }

std::string FromSystemText(const std::string& systemText) { return systemText; }

bool IsPlainFile(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace nox::settings::sys
