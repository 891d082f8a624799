/*
 * Runs a serial scale whose request, parser and streaming flag come from a Model. Incoming bytes
 * collect in m_buffer through readData, and the model's parser consumes them into m_net and
 * m_tare. Outside an explicit read, and only when enabled, the reading is emitted as scale_read.
 * readWeight discards stale data through begin, sends the request, then pumps events until a net
 * weight arrives or waitMs passes.
 */
#include "device/scale/basescale.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkexception.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

BaseScale::BaseScale(const Model& model, const QString& port) : m_model(model)
{
    // An empty port falls back to the stored setting. A failed open is only logged, because begin
    // reopens the port through ensurePortOpen.
    const QString address = port.isEmpty() ? AppSettings::getString(SettingKey::scalePort) : port;
    if (!openPort(address, 3000, false))
        QLOG_DEBUG() << "Couldnt configure port " << address;
}

bool BaseScale::begin()
{
    if (!ensurePortOpen())
        return false;
    // What the scale sent before it was asked is an old reading: let it arrive, then forget it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_buffer.clear();
    m_asking = false;
    m_net = -1;
    return true;
}

bool BaseScale::start()
{
    return m_enabled && begin();
}

void BaseScale::stop()
{
    m_net = -1;
    closePort();
    m_buffer.clear();
}

bool BaseScale::readWeight(int* net, int* tare)
{
    // A weight asked for by the cashier is read whether or not the scale streams on its own; the
    // enabled flag only governs the continuous readings.
    if (!begin())
        return false;
    // m_asking keeps readData from emitting this reading as a streamed one.
    m_asking = true;
    m_buffer.clear();
    if (!m_model.request.isEmpty() && !send(m_model.request, m_model.requestName)) {
        m_asking = false;
        closePort();
        return true;
    }
    QElapsedTimer clock;
    clock.start();
    // A tare-only reading leaves m_net at -1, so the wait goes on. Each pass handles events for up
    // to stepMs, then sleeps at most 10 ms, never past waitMs.
    while (m_net == -1 && clock.elapsed() < waitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, stepMs);
        if (m_net == -1)
            QThread::msleep(qMin<qint64>(10, qMax<qint64>(0, waitMs - clock.elapsed())));
    }
    m_asking = false;
    if (m_net == -1) {
        closePort();
        return false;
    }
    if (net)
        *net = m_net;
    if (tare)
        *tare = m_tare;
    closePort();
    return true;
}

void BaseScale::switchPort(QString address)
{
    const bool opened = openPort(address, 3000, false);
    if (!port())
        throw VkException(QCoreApplication::translate("Scale", "Port geçişi yapılamadı ") + address);
    if (!opened || !ensurePortOpen())
        throw VkException(QCoreApplication::translate("Scale", "Port açılamadı ") + address);
    int net = -1, tare = -1;
    if (!readWeight(&net, &tare))
        throw VkException(QCoreApplication::translate("Scale", "Zaman Aşımı"));
    // net can still be -1 here only when readWeight returned early after the request failed to
    // send.
    if (net == -1)
        throw VkException(QCoreApplication::translate("Scale", "Değer Okunamadı"));
}

void BaseScale::readData(QByteArray& data)
{
    m_buffer += data;
    const ScaleFormats::Reading r = m_model.parse(m_buffer);
    if (!r.found())
        return;
    m_net = r.net;
    m_tare = r.tare;
    if (r.net == -1)
        QLOG_DEBUG() << "Scale reports a tare only:" << r.tare;
    if (!m_asking && m_enabled)
        emit scale_read(m_net, m_tare);
}
