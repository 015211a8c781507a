<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Try another search or filter</source>
        <translation>Tente outra busca ou outro filtro</translation>
    </message>
    <message>
        <source>Resize from bottom left corner</source>
        <translation>Redimensionar pelo canto inferior esquerdo</translation>
    </message>
    <message>
        <source>Resize from bottom right corner</source>
        <translation>Redimensionar pelo canto inferior direito</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
</context>
</TS>
