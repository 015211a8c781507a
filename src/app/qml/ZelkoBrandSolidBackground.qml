import QtQuick

// The top colour of the brand gradient as a flat fill.
Rectangle {
    property string intensity: "settings"
    property bool dark: brand.dark
    color: brand.gradient(intensity, dark)[0]
}
