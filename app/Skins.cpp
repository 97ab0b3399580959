/*
 * Colours the whole application from a fixed table of skins laid over Qt's Fusion style, and puts
 * the earlier style and palette back when switched off. One shared state holds the switch, the
 * skin name and the saved look; the setters change it and applyLook carries it to QApplication. A
 * name chosen while the engine is off is only remembered, and shows at the next switch-on.
 */
#include "app/Skins.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace {

struct SkinLook {
    const char* name;
    QRgb window;
    QRgb highlight;
    bool dark;
};

const SkinLook kSkins[] = {
    {"BluePlastic (internal)", 0xd6e4f5, 0x2f6fbf, false},
    {"WLM (internal)", 0xe8f1fa, 0x3a8dde, false},
    {"Android OS (internal)", 0x3b3f42, 0x8bc34a, true},
    {"Black Box (internal)", 0x202020, 0x5a5a5a, true},
    {"DarkGlass (internal)", 0x2b3440, 0x4f88c6, true},
    {"Steam2 (internal)", 0x4c5844, 0xc4b550, true},
    {"UnderWater (internal)", 0xcfe8e6, 0x17807a, false},
    {"Wood (internal)", 0xe9dcc4, 0x8a5a2b, false},
};

struct EngineState {
    bool active = false;
    QString name = QStringLiteral("WLM (internal)");
    bool saved = false;
    QString styleName;
    QPalette palette;
};

EngineState& engine()
{
    static EngineState state;
    return state;
}

QPalette paletteOf(const SkinLook& s)
{
    // The table's colours carry no alpha; this QColor constructor ignores it, so they come out
    // opaque.
    const QColor window(s.window);
    const QColor text = s.dark ? QColor(0xf0f0f0) : QColor(0x101010);
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    // Dark skins get input fields darker than the window: for 0x202020 each channel falls from 32
    // to about 25. Light skins use plain white.
    p.setColor(QPalette::Base, s.dark ? window.darker(130) : QColor(Qt::white));
    p.setColor(QPalette::AlternateBase, s.dark ? window.lighter(115) : window.lighter(105));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, text);
    p.setColor(QPalette::Highlight, QColor(s.highlight));
    p.setColor(QPalette::HighlightedText, Qt::white);
    const QColor greyed = s.dark ? QColor(0x808080) : QColor(0x9a9a9a);
    // setColor without a group writes all the colour groups, so the greyed text must be set after
    // the normal text or it would be overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, greyed);
    return p;
}

void applyLook()
{
    if (!qApp)
        return;
    EngineState& e = engine();
    // Saved once, before the first change; a later save would take the skin itself for the
    // program's own look.
    if (!e.saved) {
        e.styleName = QApplication::style()->name();
        e.palette = QApplication::palette();
        e.saved = true;
    }
    if (!e.active) {
        QApplication::setStyle(QStyleFactory::create(e.styleName));
        QApplication::setPalette(e.palette);
        return;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString name = SkinOfStoredName(e.name);
    for (const SkinLook& s : kSkins)
        if (name == QString::fromLatin1(s.name))
            QApplication::setPalette(paletteOf(s));
}

}  // namespace

QStringList SkinNames()
{
    QStringList names;
    for (const SkinLook& s : kSkins)
        names << QString::fromLatin1(s.name);
    return names;
}

QString SkinOfStoredName(const QString& stored)
{
    // The match is exact, letter case included: "wlm (internal)" gives the Wood skin.
    return SkinNames().contains(stored) ? stored : QStringLiteral("Wood (internal)");
}

void SetSkinEngineActive(bool on)
{
    if (engine().active == on)
        return;
    engine().active = on;
    applyLook();
}

bool SkinEngineActive() { return engine().active; }

void SetSkinName(const QString& name)
{
    engine().name = name;
    if (engine().active)
        applyLook();
}

// Returns the name as it was set, even when applyLook falls back to Wood for it.
QString CurrentSkinName() { return engine().name; }
