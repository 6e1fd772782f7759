#pragma once

#include <string>

#include "core/tables/LocalText.h"

// ITM: everything that the player holds by the count.
struct ItemTable {
    int index = 0;
    int Category = 0;  // An ItemCategory, or any other number for a plain item.
    int m_iGrade = 0;
    LocalText ItemName;
    std::string IconFileName;
    LocalText ItemDescription;

    // The player's: held, ever gained, ever spent. UserData::AddItem keeps them in step.
    int m_CurCnt = 0;
    int m_GetCnt = 0;
    int m_UseCnt = 0;
};

// SHT: the offers of the shop and the event shop.
struct ShopTable {
    int index = 0;
    int isShow = 0;
    int Category = 0;  // A ShopCategory.
    LocalText itemname;
    LocalText SubTitle;
    int needpricetype = 0;
    int needprice = 0;
    int gettype = 0;  // The item position of a package, the skin position of a costume.
    int getvalue = 0;
    std::string googlecode;  // The store's product id.
    int ReBuyAble = 0;
    LocalText ShopImageName;
    int m_UnlockStageIndex = 0;
    LocalText DisplayPriceText;

    // The player's. The server keeps the count; the client never uploads it.
    int m_BuyCnt = 0;
};

// BMK: the offers of the black market.
struct BlackMarketTable {
    int index = 0;
    int m_iITMIndex = 0;
    int m_iRewardCnt = 0;
    int m_iNeedJewel = 0;
};

// GCA: the prizes of boxes.
struct GotchaTable {
    static constexpr int AnyBox = -1;

    int m_Index = 0;
    int m_DropBoxIndex = 0;
    int m_Percent = 0;  // Not a percentage: the odds are one in this many.
    int m_Type = 0;     // A PrizeType.
    int m_TypeIndex = 0;
    int m_RewardCnt = 0;
    int m_Grade = 0;
    std::string m_IconFileName;
    LocalText m_Name;
    LocalText m_Description;
};

// One line of a box opening's result.
struct GotchaResultTable {
    const GotchaTable* m_GotchaTable = nullptr;
    int m_PetPercent = 0;         // The quality of an angel.
    int m_RefineCollapseCnt = 1;  // How many of the boxes gave this prize.
};

// A tab of the costume screens. No table ships for it.
struct CategoryTable {
    int m_Index = 0;
    std::string m_Name;
    std::string m_BackSpriteName;
    std::string m_FrontSpriteName;
    int m_isShow = 0;
};
