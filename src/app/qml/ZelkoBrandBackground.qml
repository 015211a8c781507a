import QtQuick

// The brand surface: the palette's vertical gradient and, except for the history, a soft accent
// glow above the top-leading or top-trailing corner.
Item {
    id: background

    property string intensity: "promotional"
    property string glowPosition: "topLeading"
    property bool dark: brand.dark

    readonly property var colors: brand.gradient(intensity, dark)
    readonly property var glow: brand.glow(intensity, dark)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: background.colors[0] }
            GradientStop { position: 1; color: background.colors[1] }
        }
    }

    ZelkoGlow {
        visible: background.glow.opacity > 0
        diameter: background.glow.width
        radius: background.glow.radius
        color: brand.accent
        glowOpacity: background.glow.opacity
        x: background.glowPosition === "topLeading" ? -120 - radius
                                                     : background.width - diameter + 120 - radius
        y: -150 - radius
    }
}
