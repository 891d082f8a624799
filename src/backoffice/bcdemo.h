#pragma once

#include "backoffice/bcbase.h"
#include "repository/importrecords.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

class CreditAccountEntity;

// The back office of a terminal without one: the ready-made menu of a sector and four demo users.
class BcDemo : public BcBase
{
    Q_OBJECT
public:
    using BcBase::BcBase;
    bool isConnected() override { return false; }
    void importMenu() override;
    void importUsers() override;

    // The sectors with demo content: restaurant, nuts and dried fruit, clothes, market.
    static QStringList demoTypes();
    // Turns demo content into import records; throws VkException on content that is not a menu. Records
    // that do not read are named in source.refused. The content is either the list of categories or an
    // object with "categories" and the shop's "codeRules"; either way the rules it brings (maybe none)
    // replace the terminal's.
    static void parseContent(const QByteArray& bytes, ImportSource& source);
    // Where the content of a demo type is downloaded from.
    static QString contentUrl(const QString& demoType);
    // The restaurant's floor: sections with their tables, the kitchen printers on loopback ports where
    // the device simulator can listen, and the garden's own grill. The shops get none.
    static ImportFloor demoFloor(const QString& demoType);
    // The payment accounts of a demo till: cash, a card, a meal card and an open account.
    static std::vector<CreditAccountEntity> demoAccounts();
    static inline constexpr int demoMealCardKey = 3;
};
