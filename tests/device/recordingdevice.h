#pragma once

#include "device/basedevice.h"

#include <QList>

// The smallest device: keeps every burst its port delivers.
class RecordingDevice : public BaseDevice
{
    Q_OBJECT
public:
    QList<QByteArray> bursts;
    QByteArray all() const
    {
        QByteArray a;
        for (const QByteArray& b : bursts)
            a += b;
        return a;
    }

public slots:
    void readData(QByteArray& data) override { bursts.append(data); }
};
