// The registry and INI-file functions of Windows, called as they are.
#include <windows.h>

#include "settings/SystemApi.h"

namespace nox::settings::sys {

// Wraps the Windows handle so that callers need only a pointer to an incomplete type. Opened
// allocates it and CloseKey frees it, so each successful open needs exactly one CloseKey.
struct Key {
    HKEY handle = nullptr;
};

namespace {

constexpr DWORD kStringBufferChars = 255;

// Predefined handles are 32-bit values sign-extended to the pointer's width.
HKEY RootHandle(std::int32_t root) { return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(root)); }

// Shared end of the three opening functions. A Key is allocated only on success; on failure key is
// null and there is nothing to close.
std::int32_t Opened(LONG result, HKEY handle, Key*& key)
{
    key = result == ERROR_SUCCESS ? new Key{handle} : nullptr;
    return static_cast<std::int32_t>(result);
}

}  // namespace

std::int32_t OpenKey(std::int32_t root, const std::string& path, Key*& key)
{
    HKEY handle = nullptr;
    const LONG result = RegOpenKeyExA(RootHandle(root), path.c_str(), 0, KEY_QUERY_VALUE, &handle);
    return Opened(result, handle, key);
}

std::int32_t CreateKey(std::int32_t root, const std::string& path, Key*& key)
{
    HKEY handle = nullptr;
    // Not looked at afterwards: a key just created and one that already existed are treated alike.
    DWORD disposition = 0;
    SECURITY_ATTRIBUTES security{};
    // The class parameter is a pointer to non-const char, which a string literal does not convert
    // to.
    char noClass[] = "";
    const LONG result =
        RegCreateKeyExA(RootHandle(root), path.c_str(), 0, noClass, REG_OPTION_NON_VOLATILE,
                        KEY_CREATE_SUB_KEY | KEY_SET_VALUE, &security, &handle, &disposition);
    return Opened(result, handle, key);
}

// The buffer pointer must not be null, even for size 0: with null, Windows reports success and
// only the size, and QueryText would miss its kMoreData.
std::int32_t QueryValue(Key& key, const std::string& name, Bytes& buffer, std::uint32_t& sizeBytes)
{
    DWORD type = 0;
    // DWORD is unsigned long, a different type from std::uint32_t, so the call needs its own
    // variable.
    DWORD size = sizeBytes;
    const LONG result =
        RegQueryValueExA(key.handle, name.c_str(), nullptr, &type, buffer.data(), &size);
    // Copied back on failure too, because QueryText takes the needed size from a kMoreData result.
    sizeBytes = size;
    return static_cast<std::int32_t>(result);
}

std::int32_t SetValue(Key& key, const std::string& name, std::uint32_t type, const Bytes& data)
{
    return static_cast<std::int32_t>(RegSetValueExA(key.handle, name.c_str(), 0, type, data.data(),
                                                    static_cast<DWORD>(data.size())));
}

// The Key is deleted even when RegCloseKey fails, so the pointer must not be used or closed again.
std::int32_t CloseKey(Key* key)
{
    const LONG result = RegCloseKey(key->handle);
    delete key;
    return static_cast<std::int32_t>(result);
}

// The handle may set and delete values but not query them; QueryValue needs one from OpenKey.
std::int32_t OpenKeyToChange(std::int32_t root, const std::string& path, Key*& key)
{
    HKEY handle = nullptr;
    const LONG result = RegOpenKeyExA(RootHandle(root), path.c_str(), 0, KEY_SET_VALUE, &handle);
    return Opened(result, handle, key);
}

std::int32_t DeleteValue(Key& key, const std::string& name)
{
    return static_cast<std::int32_t>(RegDeleteValueA(key.handle, name.c_str()));
}

// Success at both ends leaves the result of WriteSettings to the changes themselves.
std::int32_t BeginChanges(std::int32_t) { return kSuccess; }

std::int32_t EndChanges() { return kSuccess; }

std::string ProfileString(const std::string& section, const std::string& key,
                          const std::string& deflt, const std::string& path)
{
    std::string buffer(kStringBufferChars, ' ');
    const DWORD copied = GetPrivateProfileStringA(section.c_str(), key.c_str(), deflt.c_str(),
                                                  buffer.data(), kStringBufferChars, path.c_str());
    // copied leaves out the terminating zero, so "abc" gives 3 and the padding goes; a
    // 300-character entry is cut to 254.
    buffer.resize(copied);
    return buffer;
}

std::int32_t ProfileInt(const std::string& section, const std::string& key, const std::string& path)
{
    // The unsigned result keeps its bits: 4294967295 becomes -1.
    return static_cast<std::int32_t>(
        GetPrivateProfileIntA(section.c_str(), key.c_str(), 0, path.c_str()));
}

void WriteProfileText(const std::string& section, const std::string& key, const std::string& text,
                      const std::string& path)
{
    // c_str() is never null, which matters because a null text would make Windows remove the
    // entry; an empty text stores an empty one.
    WritePrivateProfileStringA(section.c_str(), key.c_str(), text.c_str(), path.c_str());
}

}  // namespace nox::settings::sys
