/*
 * Builds the exception's message from a resource text and keeps the table pointer and article
 * number for whoever catches it.
 */
#include "app/runtime/ArticleInexistant.h"

#include "foundation/object/Ressources.h"

ZV_RESSOURCE(SArticleInexistant, u"Article inexistant");

// ATable is only tested and stored here, never dereferenced, so the forward declaration of TXi is
// enough.
EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi* ATable, const Chaine& ANomTable,
                                                         uint32_t ANumeroArticle)
    : Exception(ATable ? ANomTable + u" " + LoadResString(SArticleInexistant) : LoadResString(SArticleInexistant)),
      FTable(ATable),
      FNumeroArticle(ANumeroArticle) {}
