import QtQuick

// Toasts always sit on the promotional gradient, whatever surface is under them.
Rectangle {
    id: toast
    property bool dark: brand.dark
    readonly property var colors: brand.gradient("promotional", dark)
    radius: 10
    gradient: Gradient {
        GradientStop { position: 0; color: toast.colors[0] }
        GradientStop { position: 1; color: toast.colors[1] }
    }
}
