// Both skins draw from the one theme file: the Theme the QML reads and the web skin's theme.css
// and theme.js, freshly made from app/theme/theme.json by web/tools/theme.mjs, carry the same
// colours, fonts and sizes, and scale them alike for a phone's window.
#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "UiFixture.h"

namespace {

// Checks that the QML Theme object and the generated web theme agree with one JSON theme file. The
// setup slot parses that file into lookup tables by name, runs the Node tool into a temporary
// folder and reads the resulting CSS back into another table; the test slots then compare against
// those tables. Names are checked in both directions, so an entry missing on either side fails as
// surely as a differing value. RuleScale and RuleSize restate the scaling arithmetic in C++,
// giving a third result that the QML and the JavaScript must both match. The faulty-file test
// alters copies of the parsed JSON and expects the tool to refuse them.
const QString kThemeFile = QStringLiteral(MAFIA_THEME_JSON);
const QString kThemeTool = QStringLiteral(MAFIA_THEME_TOOL);
const QString kNode = QStringLiteral(MAFIA_NODE);

// "#rrggbb" or "#rrggbbaa", as CSS writes a colour; invalid otherwise. QColor itself reads
// eight digits the other way round, alpha first.
QColor CssColour(const QString& css) {
    // Six digits, then optionally two for alpha, anchored at both ends so that five or seven
    // digits do not match. For "#12345680" the groups are "123456" and "80".
    static const QRegularExpression kHex(QStringLiteral("^#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?$"));
    const QRegularExpressionMatch match = kHex.match(css.trimmed());
    if (!match.hasMatch()) return {};
    // QColor gets only the six colour digits, so its alpha-first reading of eight never comes into
    // play. The colour starts opaque, and "80" in the second group then sets its alpha to 128.
    QColor colour(u'#' + match.captured(1));
    if (match.hasCaptured(2)) colour.setAlpha(match.captured(2).toInt(nullptr, 16));
    return colour;
}

// Used for failure messages. An opaque colour is written with six digits and others get their
// alpha in hex at the end, the order CssColour reads.
QString CssName(const QColor& colour) {
    return colour.name(QColor::HexRgb) +
           (colour.alpha() == 255 ? QString() : QString::number(colour.alpha(), 16));
}

// Node's run of `args`, its output when it exits cleanly; fails the test otherwise.
QByteArray RunNode(const QStringList& args) {
    QProcess node;
    node.start(kNode, args);
    // waitForFinished is also false when Node could not be started, so a wrong path, a run over 30
    // seconds, a crash and a non-zero exit all end in this branch.
    if (!node.waitForFinished(30000) || node.exitStatus() != QProcess::NormalExit ||
        node.exitCode() != 0) {
        qWarning("%s %s: %s %s", qPrintable(kNode), qPrintable(args.join(u' ')),
                 qPrintable(node.errorString()), node.readAllStandardError().constData());
        // Nothing is failed here beyond the warning. The caller notices through its own next
        // check: a theme.css that cannot be opened, or JSON without "sizes".
        return {};
    }
    return node.readAllStandardOutput();
}

// Node's exit code for `args`, -1 if it did not run to its end.
int NodeExit(const QStringList& args) {
    QProcess node;
    node.start(kNode, args);
    // Keeping a crash or a timeout apart as -1 lets a caller asking for a code above 0 accept only
    // a run in which Node itself exited with an error.
    if (!node.waitForFinished(30000) || node.exitStatus() != QProcess::NormalExit) return -1;
    return node.exitCode();
}

// A window's scale by the theme file's rule, as its "about" says it.
double RuleScale(const QJsonObject& rule, QSize window) {
    // The tighter of the two directions decides, capped by "most"; "least" is applied last and so
    // wins over the others. With a rule of 400 by 800, a 360 by 640 window gives 0.9 and 0.8,
    // hence 0.8 if the limits allow it.
    return std::max(rule["least"].toDouble(), std::min({window.width() / rule["width"].toDouble(),
                                                        window.height() / rule["height"].toDouble(),
                                                        rule["most"].toDouble()}));
}

// A size of the theme file drawn at `scale`: rounded halves up, as JavaScript rounds.
int RuleSize(const QJsonObject& size, double scale) {
    // Adding a half and taking the floor turns 13 px at scale 0.5, which is 6.5, into 7. The
    // "atLeast" floor is applied after the rounding, so with an "atLeast" of 8 the result is 8.
    const int drawn = static_cast<int>(std::floor(size["px"].toDouble() * scale + 0.5));
    return size.contains("atLeast") ? std::max(size["atLeast"].toInt(), drawn) : drawn;
}

QObject* WindowTheme(UiFixture& ui) {
    // Evaluated in the window's own QML context, so the name gives the Theme of that window's
    // engine, with the scale set there. A failed evaluation gives null, which the caller must
    // check.
    QQmlExpression theme(qmlContext(ui.window()), ui.window(), QStringLiteral("Theme"));
    return theme.evaluate().value<QObject*>();
}

}  // namespace

// Qt Test runs initTestCase once before the other slots, and runs none of them if it fails. The
// tables filled there are only read afterwards, so the tests do not depend on each other's order.
// A slot ending in _data supplies the rows for the slot of the same name.
class ThemeFileTest : public QObject {
    Q_OBJECT

    QJsonObject file_;
    // The theme file's colours (each "same" resolved), fonts and sizes, by name.
    QHash<QString, QColor> colours_;
    QHash<QString, QString> fonts_;
    // The whole entry is kept because RuleSize needs both "px" and the optional "atLeast".
    QHash<QString, QJsonObject> sizes_;
    // What web/tools/theme.mjs made of the theme file, in a folder of the test's own.
    QTemporaryDir web_;
    // Keyed without the leading dashes, with the value as its trimmed text: a line "--margin:
    // 20px;" is kept as "margin" and "20px".
    QHash<QString, QString> css_;

    // The scale rule is not in these tables, so callers must let the name "scale" through
    // themselves.
    bool InFile(const QString& name) const {
        return colours_.contains(name) || fonts_.contains(name) || sizes_.contains(name);
    }

    // Theme's own properties, not QtObject's.
    static QStringList PropertyNames(const QObject* theme) {
        QStringList names;
        const QMetaObject* meta = theme->metaObject();
        // Starting at propertyOffset leaves out inherited properties such as objectName, which
        // would otherwise be reported as missing from the theme file.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            names << QString::fromLatin1(meta->property(i).name());
        return names;
    }

private slots:
    void initTestCase() {
        UiFixture::SetUpApplication();
        QFile file(kThemeFile);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(kThemeFile));
        QJsonParseError error;
        file_ = QJsonDocument::fromJson(file.readAll(), &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        for (const QJsonValue entry : file_["colours"].toArray()) {
            const QJsonObject colour = entry.toObject();
            const QString name = colour["name"].toString();
            // "same" is looked up among the colours read so far, so it can only point to an
            // earlier entry. A later or unknown name yields an invalid colour, which the check
            // below turns into a failure.
            colours_[name] = colour.contains("same") ? colours_.value(colour["same"].toString())
                                                     : CssColour(colour["value"].toString());
            QVERIFY2(colours_[name].isValid(), qPrintable(name + " has no colour"));
        }
        for (const QJsonValue entry : file_["fonts"].toArray())
            fonts_[entry["name"].toString()] = entry["value"].toString();
        for (const QJsonValue entry : file_["sizes"].toArray())
            sizes_[entry["name"].toString()] = entry.toObject();
        // A missing section reads as an empty array and its loop does nothing. Without this check
        // the later comparisons would loop over empty tables and pass.
        QVERIFY(colours_.contains("accent") && fonts_.contains("fontFamily") &&
                sizes_.contains("fontBody"));

        QVERIFY(web_.isValid());
        // The returned output is not needed; a failed run shows in the next check, when theme.css
        // cannot be opened. With no second path the tool uses its own default theme file.
        RunNode({kThemeTool, web_.path()});
        QFile css(web_.filePath("theme.css"));
        QVERIFY2(css.open(QIODevice::ReadOnly | QIODevice::Text), "theme.css was not written");
        // Expects one declaration to a line, with a name of letters, digits or underscores and a
        // value running up to the semicolon. Lines of any other form are skipped.
        static const QRegularExpression kProperty(QStringLiteral("^\\s*--(\\w+):\\s*([^;]+);"));
        for (const QString& line : QString::fromUtf8(css.readAll()).split(u'\n')) {
            const QRegularExpressionMatch match = kProperty.match(line);
            if (match.hasMatch()) css_[match.captured(1)] = match.captured(2).trimmed();
        }
        // Proves that the pattern found declarations at all, not merely that the file exists.
        QVERIFY(css_.contains("accent"));
    }

    // The QML can gain no colour or size the web skin would not have.
    void everyPropertyOfTheThemeComesFromTheFile() {
        // An engine without a window, so nothing resizes the Theme and its scale stays at the
        // starting value. It is declared before the component and the holder so that it outlives
        // them.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // A small wrapper object exposes Theme as an ordinary property, which C++ can then read
        // through holder.
        component.setData(
            "import QtQml\nimport MafiaGM\n"
            "QtObject { readonly property QtObject theme: Theme }",
            QUrl());
        std::unique_ptr<QObject> holder(component.create());
        QVERIFY2(holder != nullptr, qPrintable(component.errorString()));
        const QObject* theme = holder->property("theme").value<QObject*>();
        QVERIFY(theme != nullptr);
        const QStringList names = PropertyNames(theme);
        QVERIFY(names.contains("scale"));
        for (const QString& name : names) {
            // The window sets the scale by the rule the file gives under that name.
            if (name == QStringLiteral("scale")) continue;
            QVERIFY2(InFile(name), qPrintable(name + " is in Theme.qml but not in the theme file"));
        }
        // At scale 1, before any window sets it, each value is the file's own.
        const auto value = [&](const QString& name) {
            // An unknown name gives an invalid QVariant, which would reach the comparisons as an
            // invalid colour, an empty string or 0. The warning tells that case from a wrong
            // value.
            const QVariant held = theme->property(name.toLatin1());
            if (!held.isValid())
                qWarning("%s is in the theme file but not in Theme.qml", qPrintable(name));
            return held;
        };
        // The opposite direction from the loop above: what the file lists must exist in the QML
        // with an equal value, alpha included.
        for (auto it = colours_.cbegin(); it != colours_.cend(); ++it) {
            const QColor qml = value(it.key()).value<QColor>();
            QVERIFY2(qml == it.value(),
                     qPrintable(QStringLiteral("%1: the QML has %2, the file %3")
                                    .arg(it.key(), CssName(qml), CssName(it.value()))));
        }
        for (auto it = fonts_.cbegin(); it != fonts_.cend(); ++it)
            QCOMPARE(value(it.key()).toString(), it.value());
        for (auto it = sizes_.cbegin(); it != sizes_.cend(); ++it)
            QVERIFY2(value(it.key()).toInt() == RuleSize(it.value(), 1.0), qPrintable(it.key()));
    }

    void theWebThemeCarriesTheFilesValues() {
        for (auto it = colours_.cbegin(); it != colours_.cend(); ++it) {
            // A name missing from the CSS gives an empty string, then an invalid colour, which
            // cannot equal the valid ones setup let through.
            const QColor web = CssColour(css_.value(it.key()));
            QVERIFY2(web == it.value(),
                     qPrintable(QStringLiteral("--%1: %2, the file has %3")
                                    .arg(it.key(), css_.value(it.key()), CssName(it.value()))));
        }
        // The CSS holds font names in double quotes, so the expected text has them added.
        for (auto it = fonts_.cbegin(); it != fonts_.cend(); ++it)
            QCOMPARE(css_.value(it.key()), u'"' + it.value() + u'"');
        for (auto it = sizes_.cbegin(); it != sizes_.cend(); ++it)
            QCOMPARE(css_.value(it.key()), QStringLiteral("%1px").arg(RuleSize(it.value(), 1.0)));
        // Catches properties the stylesheet has beyond the file's entries; "scale" is excepted
        // because it comes from the rule, not from a named entry.
        for (auto it = css_.cbegin(); it != css_.cend(); ++it)
            QVERIFY2(it.key() == QStringLiteral("scale") || InFile(it.key()),
                     qPrintable("--" + it.key() + " is in theme.css but not in the theme file"));
    }

    // A slip in the theme file stops the web skin's build rather than drawing something else.
    void aFaultyThemeFileMakesNoWebTheme_data() {
        // Each row makes one change: in the named section, the entry called "name" gets "value"
        // under "key". An empty name means the section is itself an object, as "scale" is, rather
        // than a list of entries.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("a colour of five digits") << "colours"
                                                 << "accent"
                                                 << "value" << QJsonValue("#e3574");
        QTest::newRow("a colour by its name") << "colours"
                                              << "accent"
                                              << "value" << QJsonValue("red");
        QTest::newRow("the same as a colour given after it") << "colours"
                                                             << "background"
                                                             << "same" << QJsonValue("surface");
        QTest::newRow("the same as no colour") << "colours"
                                               << "controlLine"
                                               << "same" << QJsonValue("textFainter");
        QTest::newRow("a name given twice") << "colours"
                                            << "surface"
                                            << "name" << QJsonValue("background");
        QTest::newRow("a size in words") << "sizes"
                                         << "margin"
                                         << "px" << QJsonValue("20px");
        QTest::newRow("a scale of nothing") << "scale"
                                            << ""
                                            << "most" << QJsonValue(0);
    }
    void aFaultyThemeFileMakesNoWebTheme() {
        QFETCH(QString, section);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        // A copy, so file_ stays as it was read for the other rows and tests.
        QJsonObject faulty = file_;
        if (name.isEmpty()) {
            QJsonObject object = faulty[section].toObject();
            // The key must already be there, so that the row replaces a real setting instead of
            // adding one the tool might ignore.
            QVERIFY(object.contains(key));
            object[key] = value;
            faulty[section] = object;
        } else {
            QJsonArray entries = faulty[section].toArray();
            qsizetype found = -1;
            for (qsizetype i = 0; i < entries.size(); ++i)
                if (entries[i].toObject()["name"].toString() == name) found = i;
            QVERIFY2(found >= 0, qPrintable(name));
            QJsonObject entry = entries[found].toObject();
            // An entry normally gives its colour one way or the other. Dropping "value" leaves the
            // bad reference as the only source, so the refusal cannot be blamed on having both.
            if (key == QStringLiteral("same")) entry.remove("value");
            entry[key] = value;
            // Qt's JSON types hand out copies, so the changed entry has to be put back into the
            // array, and the array back into the object.
            entries[found] = entry;
            faulty[section] = entries;
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile json(dir.filePath("theme.json"));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(QJsonDocument(faulty).toJson());
        // Closing flushes the text to disk before Node opens the file.
        json.close();
        // The real file through the same path is taken, so the refusal is the fault's.
        QCOMPARE(NodeExit({kThemeTool, dir.filePath("good"), kThemeFile}), 0);
        QVERIFY(QFile::exists(dir.filePath("good/theme.css")));
        // Above 0 rather than merely not 0, since NodeExit gives -1 when Node did not finish. The
        // next line adds that a refused file leaves no stylesheet behind.
        QVERIFY(NodeExit({kThemeTool, dir.filePath("out"), json.fileName()}) > 0);
        QVERIFY(!QFile::exists(dir.filePath("out/theme.css")));
    }

    void bothSkinsScaleAlikeForAPhone_data() {
        QTest::addColumn<QSize>("window");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("390x844") << QSize(390, 844);
        QTest::newRow("430x932") << QSize(430, 932);
        // Where the rule stops growing the screen.
        QTest::newRow("a tablet, 768x1024") << QSize(768, 1024);
    }
    void bothSkinsScaleAlikeForAPhone() {
        QFETCH(QSize, window);
        // A module script that imports the generated theme.js by file URL and prints its results
        // as JSON. Each arg call fills both places where its number appears, so scaleFor and
        // sizesFor get the same width and height.
        const QByteArray script =
            QStringLiteral(
                "import * as theme from '%1';\n"
                "console.log(JSON.stringify({scale: theme.scaleFor(%2, %3), "
                "sizes: theme.sizesFor(%2, %3)}));")
                .arg(QUrl::fromLocalFile(web_.filePath("theme.js")).toString())
                .arg(window.width())
                .arg(window.height())
                .toUtf8();
        const QJsonObject web =
            QJsonDocument::fromJson(RunNode({"--input-type=module", "-e", script})).object();
        QVERIFY2(web.contains("sizes"), "theme.js gave no sizes");

        UiFixture ui;
        QVERIFY(ui.window() != nullptr);
        ui.window()->resize(window);
        ui.Step();
        // The expected scale is worked out from the requested size, so the comparison means
        // something only if the window really took it.
        QCOMPARE(ui.window()->size(), window);
        const QObject* theme = WindowTheme(ui);
        QVERIFY(theme != nullptr);

        const double scale = RuleScale(file_["scale"].toObject(), window);
        // QCOMPARE allows doubles a tiny relative difference, so the last bits of the QML and
        // JavaScript arithmetic need not match. The drawn sizes below are whole numbers and must
        // be equal.
        QCOMPARE(theme->property("scale").toDouble(), scale);
        QCOMPARE(web["scale"].toDouble(), scale);
        const QJsonObject webSizes = web["sizes"].toObject();
        // Equal counts, together with the lookup by name below, rule out extra sizes in theme.js.
        QCOMPARE(webSizes.size(), sizes_.size());
        for (auto it = sizes_.cbegin(); it != sizes_.cend(); ++it) {
            const int expected = RuleSize(it.value(), scale);
            const int qml = theme->property(it.key().toLatin1()).toInt();
            // A size that is missing or not a whole number becomes -1, so it is not mistaken for a
            // drawn size of 0.
            const int js = webSizes[it.key()].toInt(-1);
            QVERIFY2(qml == expected && js == expected,
                     qPrintable(QStringLiteral("%1: the QML draws %2, the web %3, the rule says %4")
                                    .arg(it.key())
                                    .arg(qml)
                                    .arg(js)
                                    .arg(expected)));
        }
    }
};

// Supplies main. The moc include after it is needed because a class with Q_OBJECT is defined in
// this source file rather than in a header.
QTEST_MAIN(ThemeFileTest)
#include "test_theme_file.moc"
