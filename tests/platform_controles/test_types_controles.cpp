// Each control is a type of its own to Qt: a form's panels, bevels or labels
// are found by their class, not by the Qt widget they are made of.
#include "platform/controles/Biseau.h"
#include "platform/controles/BoiteDessin.h"
#include "platform/controles/Etiquette.h"
#include "platform/controles/Panneau.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(TypesControles, ChaqueControleSeTrouveParSaClasse)
{
    QWidget forme;
    auto* panneau = new TPanneau(&forme, QRect(0, 0, 50, 20), StyleBiseau::Releve);
    auto* biseau = new TBiseau(panneau, FormeBiseau::Boite);
    auto* boite = new TBoiteDessin(&forme);
    auto* etiquette = new TEtiquette(&forme);

    EXPECT_EQ(forme.findChildren<TPanneau*>(), QList<TPanneau*>{panneau});
    EXPECT_EQ(forme.findChildren<TBiseau*>(), QList<TBiseau*>{biseau});
    EXPECT_EQ(forme.findChildren<TBoiteDessin*>(), QList<TBoiteDessin*>{boite});
    EXPECT_EQ(forme.findChildren<TEtiquette*>(), QList<TEtiquette*>{etiquette});
    EXPECT_EQ(qobject_cast<TPanneau*>(static_cast<QWidget*>(boite)), nullptr);
    EXPECT_STREQ(biseau->metaObject()->className(), "lexivane::TBiseau");
}

} // namespace
} // namespace lexivane
