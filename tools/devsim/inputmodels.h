#pragma once

#include "devsim/simmodel.h"

// A scale on the counter: "scale-ecolcd" (answers "$"), "scale-cas" (streams every change) and
// "scale-toledo" (answers "W"). It writes its readings in its own words, independent of the POS's
// parsers, so that the tests check those parsers against a second reading of the formats.
class ScaleModel : public SimModel
{
public:
    enum Family { EcoLcd, Cas, Toledo };
    explicit ScaleModel(Family family) : m_family(family) {}

    QString name() const override;
    QByteArray onReceived(const QByteArray& bytes) override;
    bool onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error) override;
    QString describe(const QByteArray& bytes) const override;
    QStringList help() const override;

    // One reading as the scale sends it now.
    QByteArray reading() const;

private:
    Family m_family;
    int m_grams = 0;
    int m_tare = 0;
    bool m_tareOnly = false;
    bool m_stable = true;
};

// Perkon PS4200: sends each code followed by CR; WAKE (14) and SLEEP (12) arrive from the POS.
class ScannerModel : public SimModel
{
public:
    QString name() const override { return QStringLiteral("scanner-perkon"); }
    QByteArray onReceived(const QByteArray& bytes) override;
    bool onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error) override;
    QString describe(const QByteArray& bytes) const override;
    QStringList help() const override;

private:
    bool m_awake = true;
};

// Caller-ID units: a Hayes voice modem ("callerid-modem": echoes AT commands, answers OK, reports
// a call as RING/DATE/TIME/NMBR lines) and the Hugin box ("callerid-hugin": one record per call).
class CallerIdModel : public SimModel
{
public:
    enum Family { Modem, Hugin };
    explicit CallerIdModel(Family family) : m_family(family) {}

    QString name() const override;
    QByteArray onReceived(const QByteArray& bytes) override;
    bool onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error) override;
    QStringList help() const override;

private:
    Family m_family;
    QByteArray m_command; // an AT command still arriving
    bool m_cidOn = false;
};

QStringList inputModelNames();
std::unique_ptr<SimModel> createInputModel(const QString& name);
