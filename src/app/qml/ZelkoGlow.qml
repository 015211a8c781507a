import QtQuick

// A blurred disc of colour: the circle's edge fades out over `radius` points.
Canvas {
    id: glow

    property real diameter: 400
    property real radius: 80
    property color color: "blue"
    property real glowOpacity: 0.1

    width: diameter + 2 * radius
    height: width
    onColorChanged: requestPaint()
    onGlowOpacityChanged: requestPaint()
    onDiameterChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const c = width / 2
        const g = ctx.createRadialGradient(c, c, 0, c, c, c)
        const solid = Qt.rgba(color.r, color.g, color.b, glowOpacity)
        const clear = Qt.rgba(color.r, color.g, color.b, 0)
        g.addColorStop(0, solid)
        g.addColorStop(Math.max(0, (diameter / 2 - radius) / c), solid)
        g.addColorStop(1, clear)
        ctx.fillStyle = g
        ctx.fillRect(0, 0, width, height)
    }
}
