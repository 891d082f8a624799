#pragma once

// Rights asked before an action; the numbers are those of the rights table.
namespace Right
{
inline constexpr int Discount = 1;
inline constexpr int Bill = 2;
inline constexpr int DeleteItem = 3;
inline constexpr int Quantity = 5;
inline constexpr int SalesClerk = 8;
inline constexpr int ChangePrice = 9;
inline constexpr int Gift = 10;
inline constexpr int Transfer = 11;
inline constexpr int ReturnItem = 17;
inline constexpr int Kitchen = 18;
inline constexpr int Sell = 24;
inline constexpr int OthersDocument = 32;
inline constexpr int SellWithoutTable = 34;
// Unlocking undoes what a printed bill locked: it asks the bill right.
inline constexpr int Unlock = Bill;
} // namespace Right
