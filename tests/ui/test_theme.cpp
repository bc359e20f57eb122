// The app's colours are legible where the screens draw them: every text and every sign of a
// control against what it sits on, measured as WCAG 2.1 measures contrast, on the real Theme.
#include <QtQml/qqmlextensionplugin.h>
#include <QColor>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QTest>
#include <cmath>
#include <memory>

Q_IMPORT_QML_PLUGIN(MafiaGMPlugin)

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` drawn with its own alpha over `under`, as the scene graph blends them.
QColor Over(const QColor& top, const QColor& under) {
    const double a = top.alphaF();
    const double ua = under.alphaF() * (1 - a);
    const double out = a + ua;
    if (out == 0) return QColor(0, 0, 0, 0);
    auto mix = [&](double t, double u) { return (t * a + u * ua) / out; };
    return QColor::fromRgbF(float(mix(top.redF(), under.redF())),
                            float(mix(top.greenF(), under.greenF())),
                            float(mix(top.blueF(), under.blueF())), float(out));
}

// Each entry on `under`: "card" becomes "card over nightTop", "card over dayBottom", ...
QStringList Beneath(const QString& layer, const QStringList& under) {
    QStringList out;
    for (const QString& u : under) out << layer + QStringLiteral(" over ") + u;
    return out;
}

// Menus stand on the red phase, the window's own colour showing while it fades in.
const QStringList kMenu{"background", "redTop", "redBottom"};
// The game stands on any phase, or on a cross-fade between two. A blend of two colours is never
// lighter than the lighter of them (each channel's light is convex in its value), so the
// gradients' ends and the window's colour are the worst a light text can meet.
const QStringList kPhases{"background",  "redTop",     "redBottom",    "dayTop",
                          "dayBottom",   "trialTop",   "trialBottom",  "nightTop",
                          "nightBottom", "morningTop", "morningBottom"};

// Where a card's own fill hardly differs from the phase, and its outline must show its edge.
const QStringList kDarkPhases{"background",  "redTop",   "redBottom",  "trialTop",
                              "trialBottom", "nightTop", "nightBottom"};

// The five phases as the screen draws them, a gradient from the first colour to the second.
const QList<QPair<QString, QString>> kGradients{{"redTop", "redBottom"},
                                                {"dayTop", "dayBottom"},
                                                {"trialTop", "trialBottom"},
                                                {"nightTop", "nightBottom"},
                                                {"morningTop", "morningBottom"}};

constexpr double kText = 4.5;
// Only for 24 px bold or 31 px regular and larger at scale 1, and never for a caption that
// shrinks to fit.
constexpr double kLargeText = 3.0;
constexpr double kControl = 3.0;

// Colours that draw no text and no sign of a control's state, and why none needs a row.
const QSet<QString> kNotMeasured{
    // Not drawn by any screen.
    "backgroundTop",
};

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT

    QQmlEngine engine_;
    std::unique_ptr<QObject> holder_;
    QObject* theme_ = nullptr;

    // Every colour property of the Theme by name.
    QStringList ColourNames() const {
        QStringList names;
        const QMetaObject* meta = theme_->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            if (meta->property(i).metaType().id() == QMetaType::QColor)
                names << QString::fromLatin1(meta->property(i).name());
        }
        return names;
    }

    QColor Colour(const QString& name) const {
        const QVariant value = theme_->property(name.toLatin1().constData());
        return value.metaType().id() == QMetaType::QColor ? value.value<QColor>() : QColor();
    }

    // "a over b over c": the layers composited from the bottom up; invalid if a name is not a
    // colour of the Theme.
    QColor Layers(const QString& entry) const {
        const QStringList names = entry.split(QStringLiteral(" over "));
        QColor result = Colour(names.last());
        for (qsizetype i = names.size() - 2; i >= 0 && result.isValid(); --i) {
            const QColor top = Colour(names[i]);
            result = top.isValid() ? Over(top, result) : QColor();
        }
        return result;
    }

    struct Pair {
        const char* why;
        QString foreground;
        QStringList backgrounds;
        double minimum;
    };

    // One row per colour drawn on another, its minimum set by the smallest use.
    static QList<Pair> Pairs() {
        const QStringList card = Beneath("card", kPhases);
        return {
            {"screen titles, set-up captions, typed numbers, switch captions on a menu", "text",
             kMenu, kText},
            {"the menu's subtitle, the names hint, a Public switch's caption, loading", "textDim",
             kMenu, kText},
            {"the app's name over a set-up's title, small bold", "accent", kMenu, kText},
            {"the Town heading, small bold, and its switches' tracks", "town", kMenu, kText},
            {"the Mafia heading, small bold, and its switches' tracks", "mafia", kMenu, kText},
            {"the Independent heading, small bold, and its switches' tracks", "independent", kMenu,
             kText},
            {"the randomizer's and the reveal switch's headings, small bold", "gold", kMenu, kText},
            {"a number field's underline and an off switch's track on a menu", "controlLine", kMenu,
             kControl},
            {"an off switch's knob, a choice row's job", "textDim", {"surfaceRaised"}, kText},
            {"a Town switch's knob when on", "onTint", {"town"}, kControl},
            {"a Mafia switch's knob when on", "onTint", {"mafia"}, kControl},
            {"an Independent switch's knob when on", "onTint", {"independent"}, kControl},
            {"the chosen segment's caption", "onTint", {"gold"}, kText},
            {"a button's caption, which shrinks to fit",
             "text",
             {"accentFill", "accentFillDown"},
             kText},
            {"a secondary button's, a segment's, a choice row's name, the pause sign, held or not",
             "text",
             {"surfaceRaised", "surfacePressed"},
             kText},
            {"the volume warning's title, 44 px bold; the chosen segment against the others",
             "gold",
             {"surfaceRaised"},
             kLargeText},
            {"typed names, the pop-up's text, the slider captions, the new-face sign",
             "text",
             {"surface"},
             kText},
            {"a name's placeholder, which becomes the name", "textFaint", {"surface"}, kText},
            {"a name field's underline, the slider's empty track",
             "controlLine",
             {"surface"},
             kControl},
            {"the slider's knob and filled track, a focused field's underline",
             "accent",
             {"surface"},
             kControl},
            {"the notice's title, 30 px bold", "gold", {"surface"}, kLargeText},
            {"a game panel's text and title", "text", card, kText},
            {"who to hand the phone to, how-to bodies, what a mode is", "textDim", card, kText},
            {"how-to headings, the timer, who gets the phone", "gold", card, kText},
            {"the chosen choice row's border", "accent", card, kControl},
            {"an empty choice ring", "controlLine", {"surfaceRaised"}, kControl},
            {"the chosen choice ring and its dot", "accent", {"accentSoft"}, kControl},
            {"the chosen choice row's name", "text", {"accentSoft"}, kText},
            {"the chosen choice row's job", "textDim", {"accentSoft"}, kText},
            {"the role revealed, large bold, in the Town's colour, on the red of the deal", "town",
             Beneath("card", kMenu), kLargeText},
            {"the role revealed in the Mafia's colour", "mafia", Beneath("card", kMenu),
             kLargeText},
            {"the role revealed in the Independents' colour", "independent", Beneath("card", kMenu),
             kLargeText},
            {"the night's prompt and its title while eyes are shut, both large bold", "textFaint",
             Beneath("cardQuiet", kPhases), kLargeText},
            {"a night list's title, words and names, and a night's finding", "textNight",
             Beneath("cardQuiet", kPhases) + QStringList{"surfaceNight", "accentSoftNight"}, kText},
            {"a night row's empty ring", "outlineNight",
             Beneath("cardQuiet", kPhases) + QStringList{"surfaceNight"}, kControl},
            {"the chosen night row's ring, its dot and its edge", "accentNight",
             Beneath("cardQuiet", kPhases) + QStringList{"accentSoftNight", "surfaceNight"},
             kControl},
            {"a card's edge where the phase is dark, and the window's", "outline", kDarkPhases,
             kControl},
            {"the edge of a row, a secondary button or a segment, on a card or a menu, and "
             "against its own fill",
             "outline",
             card + Beneath("cardQuiet", kPhases) + kMenu +
                 QStringList{"surface", "surfaceRaised", "surfacePressed"},
             kControl},
            {"a list's scroll bar on a card", "controlLine", card, kControl},
            {"the pause screen's title and hint", "text", Beneath("scrim", kPhases), kText},
            {"the pause screen's hint", "textDim", Beneath("scrim", kPhases), kText},
            {"the focus ring's light line against its dark edge",
             "focusRing",
             {"focusHalo"},
             kControl},
            {"the focus ring on a menu, a card, a pop-up, a name row, a choice row, a segment",
             "focusRing",
             {"background", "redTop", "redBottom", "surface", "surfaceRaised", "accentSoft"},
             kControl},
            {"the focus ring's inner dark edge against a control's outline",
             "focusHalo",
             {"outline"},
             kControl},
            {"the focus ring round a game panel's controls", "focusRing", card, kControl},
            {"the focus ring round the pause screen's buttons", "focusRing",
             Beneath("scrim", kPhases), kControl},
            // The pause button stands on the phase itself: the light line shows on the dark
            // ones, the dark edge on the bright day and morning.
            {"the pause button's focus ring on a dark phase",
             "focusRing",
             {"background", "redTop", "redBottom", "dayTop", "trialTop", "trialBottom", "nightTop",
              "nightBottom"},
             kControl},
            {"the pause button's focus ring on the bright day and morning",
             "focusHalo",
             {"dayTop", "dayBottom", "morningTop", "morningBottom"},
             kControl},
            {"the focus ring's dark edge inside a chosen segment", "focusHalo", {"gold"}, kControl},
        };
    }

private slots:
    void initTestCase() {
        engine_.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine_);
        component.setData(
            "import QtQml\nimport MafiaGM\n"
            "QtObject { readonly property QtObject theme: Theme }",
            QUrl());
        holder_.reset(component.create());
        QVERIFY2(holder_ != nullptr, qPrintable(component.errorString()));
        theme_ = holder_->property("theme").value<QObject*>();
        QVERIFY(theme_ != nullptr);
    }

    void contrastMatchesWcagsFigures_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("white on black") << QColor("#ffffff") << QColor("#000000") << 21.0;
        QTest::newRow("a colour on itself") << QColor("#e3574b") << QColor("#e3574b") << 1.0;
        QTest::newRow("order does not matter") << QColor("#000000") << QColor("#ffffff") << 21.0;
        // The grey that just fails on white, and one in the curve's linear toe.
        QTest::newRow("#777 on white") << QColor("#777777") << QColor("#ffffff") << 4.478;
        QTest::newRow("#0a0a0a on black") << QColor("#0a0a0a") << QColor("#000000") << 1.0607;
        QTest::newRow("pure green on black") << QColor("#00ff00") << QColor("#000000") << 15.3;
    }
    void contrastMatchesWcagsFigures() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(Contrast(a, b) - ratio) < 0.005,
                 qPrintable(QString::number(Contrast(a, b), 'f', 4)));
    }

    void aTranslucentLayerBlendsIntoWhatIsUnderIt_data() {
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("under");
        QTest::addColumn<QColor>("seen");
        QTest::newRow("opaque hides")
            << QColor("#ff336699") << QColor("#ffffff") << QColor("#336699");
        QTest::newRow("clear shows")
            << QColor("#00336699") << QColor("#102030") << QColor("#102030");
        QTest::newRow("half and half")
            << QColor("#80ffffff") << QColor("#000000") << QColor("#808080");
    }
    void aTranslucentLayerBlendsIntoWhatIsUnderIt() {
        QFETCH(QColor, top);
        QFETCH(QColor, under);
        QFETCH(QColor, seen);
        const QColor blended = Over(top, under);
        QCOMPARE(blended.alpha(), 255);
        QVERIFY2(std::abs(blended.red() - seen.red()) <= 1 &&
                     std::abs(blended.green() - seen.green()) <= 1 &&
                     std::abs(blended.blue() - seen.blue()) <= 1,
                 qPrintable(blended.name()));
    }

    void everyPairReadsAgainstWhatItSitsOn_data() {
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QStringList>("backgrounds");
        QTest::addColumn<double>("minimum");
        for (const Pair& p : Pairs())
            QTest::newRow(p.why) << p.foreground << p.backgrounds << p.minimum;
    }
    void everyPairReadsAgainstWhatItSitsOn() {
        QFETCH(QString, foreground);
        QFETCH(QStringList, backgrounds);
        QFETCH(double, minimum);
        const QColor fore = Colour(foreground);
        QVERIFY2(fore.isValid(), qPrintable(foreground + " is not a colour of the Theme"));
        QCOMPARE(fore.alpha(), 255);
        for (const QString& entry : backgrounds) {
            const QColor back = Layers(entry);
            QVERIFY2(back.isValid(), qPrintable(entry + " names no colour of the Theme"));
            QVERIFY2(back.alpha() == 255, qPrintable(entry + " does not end on an opaque colour"));
            const double ratio = Contrast(fore, back);
            QVERIFY2(ratio >= minimum,
                     qPrintable(QStringLiteral("%1 on %2: %3:1, needs %4:1")
                                    .arg(foreground, entry, QString::number(ratio, 'f', 2),
                                         QString::number(minimum))));
        }
    }

    // A card's edge shows all the way down every phase: where the card's fill is close to what
    // is behind it, its outline stands out instead. Along a gradient the colour behind changes,
    // and neither end is the worst place, so it is measured every twentieth of the way.
    void aCardStandsOutAllTheWayDownEveryPhase() {
        const QColor card = Colour("card");
        const QColor outline = Colour("outline");
        QVERIFY(card.isValid() && outline.isValid());
        for (const auto& [top, bottom] : kGradients) {
            const QColor from = Colour(top);
            const QColor to = Colour(bottom);
            QVERIFY2(from.isValid() && to.isValid(), qPrintable(top + " or " + bottom));
            for (int step = 0; step <= 20; ++step) {
                const float t = static_cast<float>(step) / 20.0f;
                const QColor behind =
                    QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                                     from.greenF() + (to.greenF() - from.greenF()) * t,
                                     from.blueF() + (to.blueF() - from.blueF()) * t);
                const double fill = Contrast(Over(card, behind), behind);
                const double edge = Contrast(outline, behind);
                QVERIFY2(std::max(fill, edge) >= kControl,
                         qPrintable(QStringLiteral("%1 to %2 at %3: the fill %4:1, the edge %5:1")
                                        .arg(top, bottom)
                                        .arg(t)
                                        .arg(fill, 0, 'f', 2)
                                        .arg(edge, 0, 'f', 2)));
            }
        }
    }

    // A colour added to the Theme is measured where it is drawn, or said to need no measure.
    void everyColourOfTheThemeIsAccountedFor() {
        QSet<QString> seen = kNotMeasured;
        for (const Pair& p : Pairs()) {
            seen << p.foreground;
            for (const QString& entry : p.backgrounds)
                for (const QString& name : entry.split(QStringLiteral(" over "))) seen << name;
        }
        const QStringList names = ColourNames();
        QVERIFY(names.contains(QStringLiteral("accent")));  // the Theme's colours were found
        for (const QString& name : names)
            QVERIFY2(seen.contains(name), qPrintable(name + " is in no pair"));
    }
};

QTEST_MAIN(ThemeTest)
#include "test_theme.moc"
