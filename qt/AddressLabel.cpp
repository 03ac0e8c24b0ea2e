#include "qt/AddressLabel.h"

#include <QMouseEvent>

#include "qt/PlatformSeam.h"

namespace nox::qt {

AddressLabel::AddressLabel(const PlatformSeam& seam, const char* address, QWidget* parent)
    : QLabel(parent),
      seam(seam),
      address(address)
{}

// The release comes to the label that took the press, wherever the pointer is
// by then; any button counts.
void AddressLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        seam.OpenAddress(address);
    QLabel::mouseReleaseEvent(event);
}

}  // namespace nox::qt
