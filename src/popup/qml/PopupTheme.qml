import QtQuick

// The popup's colours for the light or dark look.
QtObject {
    property bool dark: false

    readonly property color accent: dark ? "#0a84ff" : "#007aff"
    readonly property color primary: dark ? "#ffffff" : "#000000"
    readonly property color label: dark ? "#f2f2f7" : "#1d1d1f"
    readonly property color secondary: dark ? Qt.rgba(0.92, 0.92, 0.96, 0.6) : Qt.rgba(0.24, 0.24, 0.26, 0.6)
    readonly property color tertiary: dark ? Qt.rgba(0.92, 0.92, 0.96, 0.3) : Qt.rgba(0.24, 0.24, 0.26, 0.3)
    readonly property color red: dark ? "#ff453a" : "#ff3b30"
    readonly property color orange: dark ? "#ff9f0a" : "#ff9500"
    readonly property color green: dark ? "#30d158" : "#34c759"
    readonly property color background: dark ? "#1b1c20" : "#f3f4f7"
    readonly property color backgroundBorder: dark ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(0, 0, 0, 0.1)
    // Cards, pills and unselected chips.
    readonly property color pillFill: dark ? Qt.rgba(0.112, 0.118, 0.132, 1) : Qt.rgba(0.991, 0.993, 0.998, 1)
    readonly property color pillBorder: dark ? Qt.rgba(1, 1, 1, 0.085) : Qt.rgba(0, 0, 0, 0.075)
    // The search field, the settings button and the editor's text area.
    readonly property color fieldFill: dark ? Qt.rgba(0.128, 0.135, 0.149, 1) : "#ffffff"
    readonly property color toastFill: dark ? Qt.rgba(0.16, 0.17, 0.19, 0.98) : Qt.rgba(1, 1, 1, 0.98)
    // Search matches: orange behind the text.
    readonly property color mark: Qt.rgba(1, 0.584, 0, 0.22)

    function alpha(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }
    // `top` laid over the opaque `base`, as one opaque colour.
    function over(top, base) {
        return Qt.rgba(top.r * top.a + base.r * (1 - top.a), top.g * top.a + base.g * (1 - top.a),
                       top.b * top.a + base.b * (1 - top.a), 1)
    }
}
