// A label that opens a web address when clicked, as a link does: a press on
// it released over it.
#pragma once

#include <QLabel>

class QMouseEvent;

namespace nox::qt {

class PlatformSeam;

class AddressLabel : public QLabel {
public:
    AddressLabel(const PlatformSeam& seam, const char* address, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const PlatformSeam& seam;
    const char* address;
};

}  // namespace nox::qt
