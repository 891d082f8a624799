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
    <name>MenuRecordCheck</name>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 is not a text</translation>
    </message>
    <message>
        <source>%1 is neither a text nor a number</source>
        <translation>%1 is neither a text nor a number</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 is not a whole number</translation>
    </message>
    <message>
        <source>%1 is a number too long to be exact; it must be sent as text</source>
        <translation>%1 is a number too long to be exact; it must be sent as text</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 out of range</source>
        <translation>%1 out of range</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 is not a list</translation>
    </message>
    <message>
        <source>Product %1 in %2 skipped: %3</source>
        <translation>Product %1 in %2 skipped: %3</translation>
    </message>
    <message>
        <source>not a record</source>
        <translation>not a record</translation>
    </message>
    <message>
        <source>product code</source>
        <translation>product code</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>no product code</source>
        <translation>no product code</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>unit count</source>
        <translation>unit count</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>no price</translation>
    </message>
    <message>
        <source>price is not a number</source>
        <translation>price is not a number</translation>
    </message>
    <message>
        <source>negative price</source>
        <translation>negative price</translation>
    </message>
    <message>
        <source>price out of range</source>
        <translation>price out of range</translation>
    </message>
    <message>
        <source>no VAT rate</source>
        <translation>no VAT rate</translation>
    </message>
    <message>
        <source>VAT rate</source>
        <translation>VAT rate</translation>
    </message>
    <message>
        <source>picture list</source>
        <translation>picture list</translation>
    </message>
    <message>
        <source>Category %1 skipped: %2</source>
        <translation>Category %1 skipped: %2</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>group list</source>
        <translation>group list</translation>
    </message>
    <message>
        <source>Group %1 in category %2 skipped: %3</source>
        <translation>Group %1 in category %2 skipped: %3</translation>
    </message>
    <message>
        <source>product list</source>
        <translation>product list</translation>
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
    <message>
        <source>control characters in the product code</source>
        <translation>control characters in the product code</translation>
    </message>
    <message>
        <source>The back office sent no product that can be stored; the menu was left as it was</source>
        <translation>The back office sent no product that can be stored; the menu was left as it was</translation>
    </message>
    <message>
        <source>Too many wrong passwords; try again in %1 s</source>
        <translation>Too many wrong passwords; try again in %1 s</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
</TS>