#pragma once

#include "component/basedialog.h"

#include <QMap>

class QPushButton;

namespace Ui
{
class VkNumericEntry;
}

// The keypad dialog that asks for one number in one of its modes and checks it against the mode's
// maximum.
class VkNumericEntry : public BaseDialog
{
    Q_OBJECT
public:
    enum Mode {
        Quantity = 1,
        Price = 2,
        Weight = 4,
        Percentage = 8,
        PersonCount = 16,
        LineNumber = 32,
        CashIn = 64,
        CashOut = 128,
        PluAdd = 256,
        PluRemove = 512,
    };

    explicit VkNumericEntry(QWidget* parent = nullptr);
    ~VkNumericEntry() override;

    void setTitle(const QString& text);
    // Allows the mode in the mode cycle; a maximum above 0 limits what is accepted, and so does a
    // minimum above 0 (an empty entry then counts as 0).
    void addMode(int mode, int max = 0, int min = 0);
    void setMode(int mode);
    int mode() const { return m_mode; }
    // Captions separated by ";" (or blanks when there is no ";").
    void setFastKeyTexts(int mode, const QString& captions);
    void setMultipliers(const QStringList& captions);

    QString value() const { return m_value; }
    // What the keypad shows to begin with, e.g. the value being changed.
    void setText(const QString& text);
    QString multiplierText() const { return m_multiplierText; }
    static bool isDecimalMode(int mode);
    // The text as the number the mode means: kuruş in the money modes.
    static qint64 numberOf(int mode, const QString& text);

    // A price in kuruş, 0 when cancelled.
    static qint64 askPrice(QWidget* parent, const QString& title);
    // Grams, 0 when cancelled.
    static qint64 askWeight(QWidget* parent, const QString& title);
    // A percentage (0..100) or an amount in kuruş, the cashier switching between them with the mode
    // key; `byRate` says which one the entry starts in and which one was entered. False when cancelled
    // or left empty.
    static bool askDiscount(QWidget* parent, const QString& title, bool& byRate, int& rate, qint64& amount);
    // 1..99 guests, starting from `current` when it is set; -1 when cancelled.
    static int askPersonCount(QWidget* parent, const QString& title, int current);

public slots:
    void onLoad() override;
    void on_btCancel_clicked();
    void on_btClear_clicked();
    void on_btOK_clicked();
    void on_bt1_clicked();
    void on_bt2_clicked();
    void on_bt3_clicked();
    void on_bt4_clicked();
    void on_bt5_clicked();
    void on_bt6_clicked();
    void on_bt7_clicked();
    void on_bt9_clicked();
    void on_bt9_2_clicked();
    void on_bt0_clicked();
    void on_btDel_clicked();
    void on_btDec_clicked();
    void on_lineEdit_textChanged(const QString& arg1);
    void on_btMode_clicked();
    void multiplierClicked(QPushButton* button, bool longPress);
    void fastKeyClicked(QPushButton* button, bool longPress);

private:
    void append(const QString& text);
    void fillFastKeys();

    Ui::VkNumericEntry* ui;
    QString m_value;
    QString m_multiplierText;
    QMap<int, QString> m_fastKeyTexts;
    int m_mode = 0;
    QList<int> m_modes;
    QMap<int, int> m_maxima;
    QMap<int, int> m_minima;
};
