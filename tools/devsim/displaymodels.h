#pragma once

#include "devsim/simmodel.h"

#include <QMutex>
#include <QStringList>
#include <QVector>

// The customer displays: IBM SurePOS 500 ("vfd-ibm"), mPos ("vfd-mpos"), CD7220 ("vfd-cd7220"),
// the iPos keyboard's displays ("vfd-ipos") and the Possify PL100F ("vfd-pl100f"). Each decodes its
// own command bytes, split anywhere, into the glass the customer reads; the mPos display answers
// its status request with a 13-byte reply of the type set by "type N".
class DisplayModel : public SimModel
{
public:
    enum Family { Ibm, MPos, CD7220, IPos, PL100F };
    explicit DisplayModel(Family family);

    QString name() const override;
    QByteArray onReceived(const QByteArray& bytes) override;
    bool onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error) override;
    QStringList help() const override;

    // Thread-safe views for tests: the rows of the customer's glass, and of the iPos operator's.
    QStringList lines() const;
    QStringList operatorLines() const;
    int width() const;
    // What "show" prints.
    QString screen() const;
    int drawerKicks() const;
    // The last mode an mPos display was set to, as "a b"; empty before.
    QString mode() const;
    static QByteArray statusReply(int type);

private:
    struct Glass {
        QVector<QString> rows;
        int row = 0, col = 0;
        int limit = 0; // columns the current row takes (mPos window), 0 for the whole width
        void clear(int rows, int width);
        void put(QChar c, int width);
    };
    // Bytes of the complete command at `at`, 0 while it is incomplete.
    int step(const QByteArray& b, int at, QByteArray* answer);
    void print(char byte);
    QChar decode(quint8 byte) const;
    void setType(int type);

    Family m_family;
    mutable QMutex m_mutex;
    QByteArray m_pending;
    Glass m_customer, m_operator;
    int m_width = 20;
    int m_rowCount = 2;
    int m_type = 5;
    int m_target = 1;   // iPos: 0 both glasses, 1 customer, 2 operator
    int m_codePage = 0; // PL100F: 0 PC437 after ESC @, 8 PC857
    int m_drawerKicks = 0;
    QString m_mode;
};

QStringList displayModelNames();
// Null for a name that is not a display's.
std::unique_ptr<SimModel> createDisplayModel(const QString& name);
