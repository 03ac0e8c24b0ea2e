/*
 * Looks an item's key up in the catalogue and passes its sizes and choices on unchecked.
 */
#include "window/Sheet.h"

namespace nox::window {

ObjectEntry EntryOf(const SheetItem& item)
{
    return {FindObject(item.objectKey), item.lengthsMm, item.rough, item.frame, item.chosenRuler};
}

}  // namespace nox::window
