#include "texts/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace translation {

namespace {

// The catalogues built into the program under :/i18n, NAME_LANGUAGE.qm each (translations/): this
// library's own, "texts", and one for each library or program above it that has texts of its own
// and is linked into this program.
struct Catalogues
{
    // QTranslator is a QObject, which does not move: each stays where it was made.
    std::vector<std::unique_ptr<QTranslator>> translators;
    QString language;
};

// The language of a catalogue's file, after the first underscore of its name: the catalogue's name
// is one word.
QString languageOfFile(const QString &path)
{
    return QFileInfo(path).completeBaseName().section(u'_', 1, -1);
}

Catalogues loadCatalogues()
{
    Catalogues catalogues;
    // QLocale::system() picks the language among those of this library's catalogue, and every other
    // catalogue follows it: a program speaks one language.
    auto own = std::make_unique<QTranslator>();
    // None for English, and none for a language without a catalogue: the sources stand.
    if (!own->load(QLocale::system(), u"texts"_s, u"_"_s, u":/i18n"_s))
        return catalogues;
    catalogues.language = languageOfFile(own->filePath());
    const QString ownName = QFileInfo(own->filePath()).fileName();
    catalogues.translators.push_back(std::move(own));
    for (const QFileInfo &file : QDir(u":/i18n"_s).entryInfoList({u"*.qm"_s}, QDir::Files)) {
        if (file.fileName() == ownName || languageOfFile(file.filePath()) != catalogues.language)
            continue;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file.filePath()))
            catalogues.translators.push_back(std::move(translator));
    }
    return catalogues;
}

const Catalogues &catalogues()
{
    static const Catalogues loaded = loadCatalogues();
    return loaded;
}

// A count in the range of int with the plural form of `n`: the plural rules of every language look
// at the last digits and at whether the count is small, and a billion and more is not.
int pluralCount(qint64 n)
{
    constexpr qint64 billion = 1000000000;
    return n < billion ? int(n) : int(billion + n % billion);
}

} // namespace

QString translate(const char *context, const char *source, const char *disambiguation, qint64 n)
{
    // The contexts of the catalogues do not overlap: the first that knows the text has it.
    QString text;
    for (const std::unique_ptr<QTranslator> &translator : catalogues().translators) {
        text = translator->translate(context, source, disambiguation, n < 0 ? -1 : pluralCount(n));
        if (!text.isEmpty())
            break;
    }
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    if (n >= 0)
        text.replace(u"%n"_s, QString::number(n));
    return text;
}

QString language()
{
    return catalogues().language;
}

void installQtTexts(const QString &programFolder)
{
    static QTranslator qtTexts;
    const QString name = language();
    if (name.isEmpty() || !qtTexts.isEmpty())
        return;
    for (const QString &folder :
         {programFolder + u"/translations"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (qtTexts.load(u"qtbase_"_s + name, folder)) {
            QCoreApplication::installTranslator(&qtTexts);
            return;
        }
    }
}

} // namespace translation
