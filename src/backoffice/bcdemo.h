#pragma once

#include "backoffice/bcbase.h"
#include "repository/importrecords.h"

#include <QByteArray>

// The back office of a terminal without one: a ready-made restaurant menu and four demo users.
class BcDemo : public BcBase
{
    Q_OBJECT
public:
    using BcBase::BcBase;
    bool isConnected() override { return false; }
    void importMenu() override;
    void importUsers() override;

    // Turns demo content into import records; throws VkException on content that is not a menu. Records
    // that do not read are named in source.refused.
    static void parseContent(const QByteArray& bytes, ImportSource& source);
    // Where the content of a demo type is downloaded from.
    static QString contentUrl(const QString& demoType);
};
