/*
 * Rebuilds the texts and straight lines of an enhanced metafile from its records. ReadMetafile
 * hands a local Reading to EnumEnhMetaFile, which calls ReadRecord once per record. Creation
 * records fill the font and pen tables, selections copy an entry into the current state, and text
 * and line records join that state to their own coordinates. The result depends on file order,
 * since a drawing takes whatever was selected, coloured or moved to before it.
 */
#include "tests/win32/MetafileRecords.h"

#include <map>

namespace nox::win32 {

namespace {

struct Pen {
    COLORREF colour;
    LONG width;
};

// The objects the records make, by their index in the metafile's table,
// which a deleted object leaves to the next one made.
struct Reading {
    MetafilePage page;
    std::map<DWORD, LOGFONTW> fonts;
    std::map<DWORD, Pen> pens;
    // The selected font and pen are held as copies, so giving their index to a new object leaves
    // the current selection unchanged.
    LOGFONTW font{};
    Pen pen{};
    COLORREF textColour = 0;
    POINTL position{};
};

void MadeFont(Reading& reading, DWORD index, const LOGFONTW& font)
{
    // An index names one object at a time; left in place, an old pen would be selected along with
    // the new font.
    reading.pens.erase(index);
    reading.fonts[index] = font;
}

void MadePen(Reading& reading, DWORD index, Pen pen)
{
    reading.fonts.erase(index);
    reading.pens[index] = pen;
}

int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    auto& reading = *reinterpret_cast<Reading*>(data);
    switch (record->iType) {
    case EMR_EXTCREATEFONTINDIRECTW: {
        const auto& made = *reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
        MadeFont(reading, made.ihFont, made.elfw.elfLogFont);
        break;
    }
    case EMR_CREATEPEN: {
        const auto& made = *reinterpret_cast<const EMRCREATEPEN*>(record);
        MadePen(reading, made.ihPen, {made.lopn.lopnColor, made.lopn.lopnWidth.x});
        break;
    }
    case EMR_EXTCREATEPEN: {
        const auto& made = *reinterpret_cast<const EMREXTCREATEPEN*>(record);
        // elpWidth is unsigned, and brace initialisation refuses the narrowing to LONG without a
        // cast.
        MadePen(reading, made.ihPen, {made.elp.elpColor, static_cast<LONG>(made.elp.elpWidth)});
        break;
    }
    case EMR_SELECTOBJECT: {
        const DWORD index = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
        // An index found in neither map, such as a stock object's, leaves the current font and pen
        // as they were.
        if (const auto font = reading.fonts.find(index); font != reading.fonts.end())
            reading.font = font->second;
        if (const auto pen = reading.pens.find(index); pen != reading.pens.end())
            reading.pen = pen->second;
        break;
    }
    case EMR_SETTEXTCOLOR:
        reading.textColour = reinterpret_cast<const EMRSETTEXTCOLOR*>(record)->crColor;
        break;
    case EMR_MOVETOEX:
        reading.position = reinterpret_cast<const EMRMOVETOEX*>(record)->ptl;
        break;
    case EMR_LINETO: {
        const POINTL to = reinterpret_cast<const EMRLINETO*>(record)->ptl;
        reading.page.lines.push_back({reading.position, to, reading.pen.colour, reading.pen.width});
        // The end becomes the current position, so successive EMR_LINETO records after one move
        // give joined segments.
        reading.position = to;
        break;
    }
    case EMR_EXTTEXTOUTW: {
        const auto& drawn = *reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        // offString counts bytes from the start of the record, hence the BYTE pointer; nChars
        // gives the length, so no terminator is relied on.
        const auto* characters = reinterpret_cast<const char16_t*>(
            reinterpret_cast<const BYTE*>(record) + drawn.emrtext.offString);
        reading.page.texts.push_back(
            {drawn.emrtext.ptlReference, std::u16string(characters, drawn.emrtext.nChars),
             reading.textColour, reinterpret_cast<const char16_t*>(reading.font.lfFaceName),
             reading.font.lfWeight >= FW_BOLD});
        break;
    }
    default:
        break;
    }
    // A nonzero result keeps the enumeration going; zero would end it at this record.
    return 1;
}

}  // namespace

MetafilePage ReadMetafile(HENHMETAFILE page)
{
    Reading reading;
    EnumEnhMetaFile(nullptr, page, ReadRecord, &reading, nullptr);
    return reading.page;
}

}  // namespace nox::win32
