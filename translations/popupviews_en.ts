<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Zelko</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n selected items</source>
        <translation>
            <numerusform>Paste %n selected item</numerusform>
            <numerusform>Paste %n selected items</numerusform>
        </translation>
    </message>
</context>
</TS>
