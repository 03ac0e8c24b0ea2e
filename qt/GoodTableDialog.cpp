/*
 * Runs the dialog for a table of good sizes, from form to print or PDF. Both output buttons lead
 * to PrintPages, which has Request read the form and goes on only if nothing is wrong with it.
 * FollowScript fills in all captions and the ruler list, and stores the script that later messages
 * and pages use. It has to be called again when the selected script changes, since nothing here
 * watches for that.
 */
#include "qt/GoodTableDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/GoodSizePages.h"
#include "pages/PageTexts.h"
#include "qt/Fonts.h"
#include "qt/LocaleDecimalMark.h"
#include "qt/NamedControl.h"
#include "qt/PagePrinting.h"
#include "qt/ScriptCaption.h"
#include "qt/ScriptText.h"
#include "ruler/RulerKinds.h"
#include "sheet/SheetTexts.h"

namespace nox::qt {
namespace {

constexpr qreal kPoints = 9;

}  // namespace

// script is kept by reference and must outlive the dialog. In the initialiser list marginMm names
// the parameter, which is moved into the member of the same name.
GoodTableDialog::GoodTableDialog(const ruler::ScriptQuery& script, std::function<double()> marginMm,
                                 QWidget* parent)
    : QDialog(parent),
      scriptQuery(script),
      marginMm(std::move(marginMm))
{
    setObjectName(QStringLiteral("goodTableDialog"));
    rulerCaption = NamedControl<QLabel>("rulerCaption", this);
    rulerBox = NamedControl<QComboBox>("rulerBox", this);
    fromCaption = NamedControl<QLabel>("fromCaption", this);
    fromBox = NamedControl<QLineEdit>("fromBox", this);
    toCaption = NamedControl<QLabel>("toCaption", this);
    toBox = NamedControl<QLineEdit>("toBox", this);
    problem = NamedControl<QLabel>("problem", this);
    printButton = NamedControl<QPushButton>("printButton", this);
    pdfButton = NamedControl<QPushButton>("pdfButton", this);
    closeButton = NamedControl<QPushButton>("closeButton", this);
    rulerCaption->setBuddy(rulerBox);
    fromCaption->setBuddy(fromBox);
    toCaption->setBuddy(toBox);
    fromBox->setText(QString::number(pages::kFirstTableFromMm));
    toBox->setText(QString::number(pages::kFirstTableToMm));
    problem->setStyleSheet(QStringLiteral("color: #c00000"));

    auto* form = new QFormLayout;
    form->addRow(rulerCaption, rulerBox);
    form->addRow(fromCaption, fromBox);
    form->addRow(toCaption, toBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    // form and buttons are made without a parent; addLayout hands them to this outer layout, which
    // belongs to the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem);
    layout->addLayout(buttons);

    connect(printButton, &QPushButton::clicked, this, [this] { PrintPages(false); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { PrintPages(true); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Must come after all controls exist, as it writes to them through their pointers; it also
    // fills the ruler list for the first time.
    FollowScript();
}

void GoodTableDialog::FollowScript()
{
    script = scriptQuery.SelectedScript();
    const pages::PageTexts texts = pages::PageTextsIn(script);
    setFont(ScriptFont(script, kPoints));
    setWindowTitle(ToQString(texts.tableTitle));
    Caption(*rulerCaption, texts.ruler, script);
    Caption(*fromCaption, texts.from, script);
    Caption(*toCaption, texts.to, script);
    Caption(*printButton, texts.print, script);
    Caption(*pdfButton, texts.exportPdf, script);
    Caption(*closeButton, texts.close, script);
    // clear() resets the current index, so the choice is read first and put back after refilling:
    // 3 stays 3, and the -1 of a list never filled becomes 0.
    const int chosen = rulerBox->currentIndex();
    rulerBox->clear();
    for (const ruler::RulerKind& kind : ruler::kRulerKinds)
        rulerBox->addItem(ToQString(sheet::RulerText(kind.length, LocaleDecimalMark()) + u" cm"));
    // The order of the items is part of the contract: Request() casts the index straight to
    // pages::TableRuler, so the entry for all rulers has to stand where kAll does.
    rulerBox->addItem(ShownText(texts.allRulers, script));
    rulerBox->setCurrentIndex(chosen < 0 ? 0 : chosen);
    problem->clear();
}

std::optional<pages::GoodTableRequest> GoodTableDialog::Request()
{
    const pages::GoodTableReading reading = pages::ReadGoodTableForm(
        static_cast<pages::TableRuler>(rulerBox->currentIndex()), fromBox->text().toStdU16String(),
        toBox->text().toStdU16String(), LocaleDecimalMark());
    const std::u16string text = pages::ProblemText(reading, script);
    // Set on success too: the text for kNone is empty, which wipes the message of an earlier
    // failed attempt.
    problem->setText(ShownText(text, script));
    problem->setAccessibleName(SpokenText(text, script));
    if (reading.problem != pages::GoodTableProblem::kNone)
        return std::nullopt;
    pages::GoodTableRequest request = reading.request;
    // The form has no margin field, so the margin is asked for at each request and a change made
    // while the dialog is open is picked up.
    request.marginMm = marginMm();
    return request;
}

void GoodTableDialog::PrintPages(bool toPdf)
{
    const std::optional<pages::GoodTableRequest> request = Request();
    if (!request)
        return;
    const pages::PageOptions options = TodaysPageOptions(script);
    // The title is always built in Unicode, whatever script the dialog shows; the script for the
    // pages travels separately in options.
    const QString title =
        ToQString(pages::TableHeading(*request, ruler::kUnicode, LocaleDecimalMark()));
    // draw refers to the local request and options, so it may be called only until PrintPages
    // returns. The same drawing serves both ways out, which keeps the PDF and the printed table
    // alike.
    const ProgressingDrawing draw = [&](pages::PageSurface& surface,
                                        const pages::PageProgress& progress) {
        return pages::DrawGoodSizePages(*request, options, surface, progress);
    };
    if (toPdf)
        ExportPdf(this, {}, title, script, draw);
    else
        PrintWithPreview(this, title, script, draw);
}

}  // namespace nox::qt
