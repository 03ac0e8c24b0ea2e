#include "tests/win32/MetafileRecords.h"

#include <map>

namespace nox::win32 {

namespace {

struct Reading {
    std::vector<MetafileText> texts;
    std::map<DWORD, LOGFONTW> fonts;  // by object index
    LOGFONTW font{};
    COLORREF colour = 0;
};

int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    auto& reading = *reinterpret_cast<Reading*>(data);
    switch (record->iType) {
    case EMR_EXTCREATEFONTINDIRECTW: {
        const auto& made = *reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
        reading.fonts[made.ihFont] = made.elfw.elfLogFont;
        break;
    }
    case EMR_SELECTOBJECT: {
        const auto& selected = *reinterpret_cast<const EMRSELECTOBJECT*>(record);
        if (const auto font = reading.fonts.find(selected.ihObject); font != reading.fonts.end())
            reading.font = font->second;
        break;
    }
    case EMR_SETTEXTCOLOR:
        reading.colour = reinterpret_cast<const EMRSETTEXTCOLOR*>(record)->crColor;
        break;
    case EMR_EXTTEXTOUTW: {
        const auto& drawn = *reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const auto* characters = reinterpret_cast<const char16_t*>(
            reinterpret_cast<const BYTE*>(record) + drawn.emrtext.offString);
        reading.texts.push_back({drawn.emrtext.ptlReference,
                                 std::u16string(characters, drawn.emrtext.nChars), reading.colour,
                                 reinterpret_cast<const char16_t*>(reading.font.lfFaceName),
                                 reading.font.lfWeight >= FW_BOLD});
        break;
    }
    default:
        break;
    }
    return 1;
}

}  // namespace

std::vector<MetafileText> TextsOf(HENHMETAFILE page)
{
    Reading reading;
    EnumEnhMetaFile(nullptr, page, ReadRecord, &reading, nullptr);
    return reading.texts;
}

}  // namespace nox::win32
