<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>No matches</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Try another search or filter</source>
        <translation>Prueba otra búsqueda u otro filtro</translation>
    </message>
    <message>
        <source>Resize from bottom left corner</source>
        <translation>Cambiar el tamaño desde la esquina inferior izquierda</translation>
    </message>
    <message>
        <source>Resize from bottom right corner</source>
        <translation>Cambiar el tamaño desde la esquina inferior derecha</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
</context>
</TS>
