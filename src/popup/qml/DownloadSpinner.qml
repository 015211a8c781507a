import QtQuick.Controls

// The desktop's busy indicator, turning while a file downloads.
BusyIndicator {
    objectName: "downloadSpinner"
    running: true
}
