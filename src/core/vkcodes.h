#pragma once

#include <QtGlobal>

// Codes with a meaning that are stored, configured or passed between layers.

// An integer setting or argument that was never chosen.
inline constexpr int NotSet = -9999;

// Quantities are thousandths: one piece, one kilogram, one litre.
inline constexpr qint64 QuantityOne = 1000;

namespace SaleType
{
inline constexpr int Sale = 10;
// A counter sale started by the first item without an open document.
inline constexpr int CounterSale = 16;
// The restaurant and invoice documents: the ones on which lines may be treats or take variants.
constexpr bool isServed(int documentType)
{
    return documentType == 10 || documentType == 20 || documentType == 21 || documentType == 22 ||
           documentType == 30;
}
} // namespace SaleType

namespace SelectionType
{
// A line whose price may be zero (a treat chosen by hand).
inline constexpr int ZeroPriceAllowed = 3;
inline constexpr int Default = 9;
} // namespace SelectionType

// The product's sale-type letter, copied to its lines.
namespace ProductSaleType
{
inline constexpr char Piece[] = "H";
inline constexpr char Weighed[] = "E";
inline constexpr char Bundle[] = "B";
inline constexpr char Treat[] = "T";
} // namespace ProductSaleType

namespace RepositoryType
{
inline constexpr int SingleSqlite = 0;
inline constexpr int MainTerminal = 1;
inline constexpr int Terminal = 11;
} // namespace RepositoryType

namespace BackOfficeType
{
inline constexpr int Demo = 0;
inline constexpr int Cloud = 1;
// A terminal that works on a main terminal's data: no back office of its own.
inline constexpr int Terminal = 11;
} // namespace BackOfficeType

// How a sale line leaves the house, stored in its delivery_type.
namespace DeliveryType
{
inline constexpr int InHouse = 0;
inline constexpr int Package = 2;
inline constexpr int Returned = 3;
} // namespace DeliveryType

// Why an open sale was closed without payment, stored in its canceled_reason. A closed sale leaves its
// table's tile either way; `merged_to_id` names where a merged sale's lines went.
namespace CancelReason
{
inline constexpr int Deleted = 1; // the waiter deleted the whole document
inline constexpr int Merged = 2;  // every line moved into another table's open sale
} // namespace CancelReason

// How a tender was paid, stored in POS_SALE_PAYMENT.type. Cash is the tender that can give change.
namespace PaymentType
{
inline constexpr int Cash = 1;
inline constexpr int Card = 2;
inline constexpr int FoodCard = 3;
inline constexpr int ForeignCurrency = 4;
inline constexpr int OpenAccount = 5;
} // namespace PaymentType
