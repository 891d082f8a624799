<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>Db</name>
    <message>
        <source>Unable to start transaction</source>
        <translation>Unable to start transaction</translation>
    </message>
    <message>
        <source>An error occurred while starting the transaction: </source>
        <translation>An error occurred while starting the transaction: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Couldn't connect to database.
%1
Try again?</source>
        <translation>Couldn't connect to database.
%1
Try again?</translation>
    </message>
    <message>
        <source>Unable to open database</source>
        <translation>Unable to open database</translation>
    </message>
    <message>
        <source>An error occurred while opening the connection: </source>
        <translation>An error occurred while opening the connection: </translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA exec error</source>
        <translation>Unable to activate Write Ahead Log mode. PRAGMA exec error</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA fetch error</source>
        <translation>Unable to activate Write Ahead Log mode. PRAGMA fetch error</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA read error</source>
        <translation>Unable to activate Write Ahead Log mode. PRAGMA read error</translation>
    </message>
</context>
<context>
    <name>RPBaseSql</name>
    <message>
        <source>Product %1 skipped: %2</source>
        <translation>Product %1 skipped: %2</translation>
    </message>
    <message>
        <source>Product %1 exists on this terminal; the terminal's record is kept</source>
        <translation>Product %1 exists on this terminal; the terminal's record is kept</translation>
    </message>
    <message>
        <source>Product %1 is listed more than once; the first record (%2) is kept</source>
        <translation>Product %1 is listed more than once; the first record (%2) is kept</translation>
    </message>
    <message>
        <source>no product code</source>
        <translation>no product code</translation>
    </message>
    <message>
        <source>product code longer than %1 characters</source>
        <translation>product code longer than %1 characters</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>negative price</source>
        <translation>negative price</translation>
    </message>
    <message>
        <source>VAT rate %1 outside 0-100</source>
        <translation>VAT rate %1 outside 0-100</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Uygulamanın güncelleştirilmiş sürümü %1 bulundu.
Güncelleştirme yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>An updated version %1 of the application was found.
Install the update?
Current version %2</translation>
    </message>
    <message>
        <source>Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.
Güncelleştirme MUTLAKA yapılmalı.
Şimdi yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>An updated (CRITICAL) version %1 of the application was found.
The update MUST be installed.
Install it now?
Current version %2</translation>
    </message>
</context>
</TS>