<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="az">
<context>
    <name>Db</name>
    <message>
        <source>Unable to start transaction</source>
        <translation>Əməliyyat başladıla bilmədi</translation>
    </message>
    <message>
        <source>An error occurred while starting the transaction: </source>
        <translation>Əməliyyat başladılarkən xəta baş verdi: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Couldn't connect to database.
%1
Try again?</source>
        <translation>Verilənlər bazasına qoşulmaq mümkün olmadı.
%1
Yenidən cəhd edilsin?</translation>
    </message>
    <message>
        <source>Unable to open database</source>
        <translation>Verilənlər bazası açıla bilmədi</translation>
    </message>
    <message>
        <source>An error occurred while opening the connection: </source>
        <translation>Bağlantı açılarkən xəta baş verdi: </translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA exec error</source>
        <translation>Write Ahead Log rejimi aktivləşdirilə bilmədi. PRAGMA icra xətası</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA fetch error</source>
        <translation>Write Ahead Log rejimi aktivləşdirilə bilmədi. PRAGMA oxuma xətası</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA read error</source>
        <translation>Write Ahead Log rejimi aktivləşdirilə bilmədi. PRAGMA dəyər xətası</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Update</source>
        <translation>Yeniləmə</translation>
    </message>
</context>
</TS>