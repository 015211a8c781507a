<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Zelko</name>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 size applied; %n popups adjusted to minimum.</source>
        <translation>
            <numerusform>%1 size applied; %n popup adjusted to minimum.</numerusform>
            <numerusform>%1 size applied; %n popups adjusted to minimum.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n destinations</source>
        <translation>
            <numerusform>%n destination</numerusform>
            <numerusform>%n destinations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keep up to %n items forever.</source>
        <translation>
            <numerusform>Keep up to %n item forever.</numerusform>
            <numerusform>Keep up to %n items forever.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keep up to %n items for %1.</source>
        <translation>
            <numerusform>Keep up to %n item for %1.</numerusform>
            <numerusform>Keep up to %n items for %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>1 to %n items</source>
        <translation>
            <numerusform>1 to %n item</numerusform>
            <numerusform>1 to %n items</numerusform>
        </translation>
    </message>
</context>
</TS>
