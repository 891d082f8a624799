<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>Update</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
</TS>