#pragma once

#include "device/display/basevfd.h"

// The mPos display: it reports its type, and so its line width, on a status request; lines are
// sent only when they changed, since every redraw flickers on its glass.
class VFDMPos : public BaseVfd
{
    Q_OBJECT
public:
    explicit VFDMPos(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("VFD_MPOS")}; }
    static QObject* create(const QString&, const QString& port) { return new VFDMPos(port); }

    void showText(QString line1, QString line2) override;
    void setMode(int a, int b) override;

    // As the last status reply told; type 0 until one arrived.
    struct Geometry {
        quint8 type = 0;
        quint8 rows = 0x02;
        quint8 width = 0x14;
        quint8 attributes = 0xFF;
        quint8 cells = 0x05;
    };
    const Geometry& geometry() const { return m_geometry; }
    int lineWidth() const { return m_geometry.width; }

public slots:
    void readData(QByteArray& data) override;

protected:
    bool initialise(bool forSwitch) override;
    bool writeLines(const QString& line1, const QString& line2) override;

private:
    void applyStatus(const QByteArray& reply);
    // Whether the glass is known to hold m_line1 and m_line2; not after a failed send.
    bool m_known = false;
    QString m_line1, m_line2;
    Geometry m_geometry;
    QByteArray m_buffer;
};
