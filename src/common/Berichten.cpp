#include "Berichten.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// Qt breaks a line at CR and at LF alike; the texts mean one break by CR LF.
QString EnkeleRegeleinden(QString tekst)
{
    return tekst.replace(CrLf, QStringLiteral("\n"));
}

// Eats Enter held down: the key that pressed "Juist ?" may still be down when
// the message opens, and its repeats must not answer a message unread.
class GeenHerhaaldeEnter : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::KeyPress) {
            const auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
            if (toets->isAutoRepeat() && (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter))
                return true;
        }
        return QObject::eventFilter(object, gebeurtenis);
    }
};

class QtBerichten : public Berichten
{
public:
    Knop MsgBox(QWidget* ouder, const QString& tekst, Knoppen knoppen, Pictogram pictogram,
                const QString& titel, const QString& details) override
    {
        const QMessageBox::Icon icoon = pictogram == Pictogram::Informatie ? QMessageBox::Information
                                        : pictogram == Pictogram::Uitroep  ? QMessageBox::Warning
                                                                           : QMessageBox::Critical;
        const QMessageBox::StandardButtons knoppenQt =
            knoppen == Knoppen::OK ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No);
        QMessageBox box(icoon, titel, EnkeleRegeleinden(tekst), knoppenQt, ouder);
        box.setTextFormat(Qt::PlainText);
        if (!details.isEmpty())
            box.setDetailedText(EnkeleRegeleinden(details));
        if (knoppen == Knoppen::JaNee)
            box.setDefaultButton(QMessageBox::Yes);
        else if (knoppen == Knoppen::JaNeeVeilig)
            box.setDefaultButton(QMessageBox::No);
        GeenHerhaaldeEnter filter;
        box.installEventFilter(&filter);
        for (QAbstractButton* knop : box.findChildren<QAbstractButton*>())
            knop->installEventFilter(&filter);
        const int antwoord = box.exec();
        if (knoppen == Knoppen::OK)
            return Knop::OK;
        return antwoord == QMessageBox::Yes ? Knop::Ja : Knop::Nee;
    }

    std::optional<QString> InputBox(QWidget* ouder, const QString& prompt, const QString& titel,
                                    const QStringList& keuzes, int maxTekens) override
    {
        QInputDialog box(ouder);
        box.setWindowTitle(titel);
        box.setLabelText(EnkeleRegeleinden(prompt));
        box.setInputMode(QInputDialog::TextInput);
        // With names to offer, a list that drops down under the box; its
        // text starts empty, so a new child types as before.
        if (!keuzes.isEmpty()) {
            box.setComboBoxItems(keuzes);
            box.setComboBoxEditable(true);
        }
        box.setTextValue(QString());
        // The typing field is the box's own line, or the list's when names
        // are offered: each gets the limit. Qt counts a character outside
        // the basic plane twice here, which only makes such a name shorter.
        if (maxTekens > 0)
            for (QLineEdit* regel : box.findChildren<QLineEdit*>())
                regel->setMaxLength(maxTekens);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
    }
};

QtBerichten qtBerichten;
Berichten* huidigeBerichten = &qtBerichten;

QString TitelOfProgramma(const QString& titel)
{
    return titel.isEmpty() ? ProgrammaTitel : titel;
}

} // namespace

void ZetBerichten(Berichten* berichten)
{
    huidigeBerichten = berichten ? berichten : &qtBerichten;
}

Knop MsgBox(QWidget* ouder, const QString& tekst, Knoppen knoppen, Pictogram pictogram,
            const QString& titel, const QString& details)
{
    return huidigeBerichten->MsgBox(ouder, tekst, knoppen, pictogram, TitelOfProgramma(titel), details);
}

std::optional<QString> InputBox(QWidget* ouder, const QString& prompt, const QString& titel,
                                const QStringList& keuzes, int maxTekens)
{
    return huidigeBerichten->InputBox(ouder, prompt, TitelOfProgramma(titel), keuzes, maxTekens);
}
