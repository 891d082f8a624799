#pragma once

#include "device/basedevice.h"
#include "device/scale/iscaledevice.h"
#include "device/scale/scaleformats.h"

#include <functional>

// The flow the three scales share; a model is its request byte, its format and whether it sends
// on its own.
class BaseScale : public BaseDevice, public IScaleDevice
{
    Q_OBJECT
public:
    using Parser = std::function<ScaleFormats::Reading(QByteArray&)>;
    struct Model {
        QByteArray request; // sent before each read; empty for a scale that sends by itself
        QString requestName;
        Parser parse;
        bool continuous;
    };

    BaseScale(const Model& model, const QString& port);

    bool readWeight(int* net, int* tare) override;
    void switchPort(QString address) override;
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool start() override;
    void stop() override;
    bool isContinuous() override { return m_model.continuous; }

    static constexpr int waitMs = 2500;
    static constexpr int stepMs = 250;

signals:
    void scale_read(int net, int tare) override;
    void serial_status(int status) override;
    void serial_error(QString s) override;
    void serial_message(QString s) override;
    void serial_timeout(QString s) override;
    void serial_read(QByteArray& read) override;

public slots:
    void readData(QByteArray& data) override;

private:
    bool begin();

    Model m_model;
    bool m_enabled = true;
    bool m_asking = false;
    int m_net = -1;
    int m_tare = -1;
    QByteArray m_buffer;
};
