<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Open the combo box selection popup</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>about_window</name>
    <message>
        <source>о программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Гут!</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Данная программа предназначена для объективизации состояния
больного. Данная версия распростараняется бесплатно и &quot;как 
есть&quot;.
Т.е. ввиду ее бесплатности автор не несет ответственности за
использование программы в вашей лечебной деятельности.
С удовольствием приму дельные замечания и предложения.
Автор: А. В. Кворелов, г. Верхнедольск, НИИ скорой помощи.
Если есть интерес к подобным разработкам, добро пожаловать на 
сайт проекта &quot;QUORVEL&quot;:
</source>
        <translation>This program scores the severity of a patient&apos;s condition.
This version is distributed free of charge and &quot;as is&quot;.
That is, being free, it comes with no responsibility of the
author for its use in your clinical practice.
Sound comments and suggestions are most welcome.
Author: A. V. Kvorelov, Verkhnedolsk, Emergency Care Institute.
If such work interests you, you are welcome to the
&quot;QUORVEL&quot; project&apos;s site:
</translation>
    </message>
</context>
<context>
    <name>apache3</name>
    <message>
        <source>Неврологический статус: </source>
        <translation>Neurology: </translation>
    </message>
    <message>
        <source>Кислотно основное состояние (pH и pCO2)</source>
        <translation>Acid-base (pH and pCO2)</translation>
    </message>
    <message>
        <source>Категория патологии</source>
        <translation>Diagnostic category</translation>
    </message>
    <message>
        <source>оперированные больные</source>
        <translation>operative</translation>
    </message>
    <message>
        <source>неоперированные больные</source>
        <translation>non-operative</translation>
    </message>
    <message>
        <source>Сумма баллов APACHE-III</source>
        <translation>APACHE III score</translation>
    </message>
    <message>
        <source>Диагноз</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Взвешенная оценка</source>
        <translation>Weighted score</translation>
    </message>
    <message>
        <source>Пульс</source>
        <translation>Heart rate</translation>
    </message>
    <message>
        <source>Среднее АД</source>
        <translation>Mean arterial pressure</translation>
    </message>
    <message>
        <source>Температура в цельс.</source>
        <translation>Temperature °C</translation>
    </message>
    <message>
        <source>ЧДД в мин</source>
        <translation>Respiratory rate /min</translation>
    </message>
    <message>
        <source>ИВЛ, ЧДД 6-12</source>
        <translation>Ventilated, RR 6-12</translation>
    </message>
    <message>
        <source>Ра кислор. мм.рт.ст.</source>
        <translation>PaO2 mm Hg</translation>
    </message>
    <message>
        <source>АаРО2 при FiO2&gt;=0,5рт.ст</source>
        <translation>A-aDO2 (FiO2 &gt;= 0.5)</translation>
    </message>
    <message>
        <source>Гематокрит</source>
        <translation>Haematocrit %</translation>
    </message>
    <message>
        <source>Диурез мл/сут</source>
        <translation>Urine output ml/day</translation>
    </message>
    <message>
        <source>Лейкоциты тыс мм3</source>
        <translation>WBC x1000/mm³</translation>
    </message>
    <message>
        <source>Креатинин мг%</source>
        <translation>Creatinine mg/dl</translation>
    </message>
    <message>
        <source>Азот мочевины мг%</source>
        <translation>BUN mg/dl</translation>
    </message>
    <message>
        <source>Na ммоль/л</source>
        <translation>Sodium mmol/l</translation>
    </message>
    <message>
        <source>Альбумин г/л</source>
        <translation>Albumin g/l</translation>
    </message>
    <message>
        <source>Билирубин мкмоль/л</source>
        <translation>Bilirubin µmol/l</translation>
    </message>
    <message>
        <source>Глюкоза мг%</source>
        <translation>Glucose mg/dl</translation>
    </message>
    <message>
        <source>При сознат. беседе</source>
        <translation>Oriented, converses</translation>
    </message>
    <message>
        <source>При спутанном разговоре</source>
        <translation>Confused conversation</translation>
    </message>
    <message>
        <source>При бессмсл. звуках</source>
        <translation>Inappropriate words, sounds</translation>
    </message>
    <message>
        <source>Нет реакции</source>
        <translation>No response</translation>
    </message>
    <message>
        <source>Нет откр-я глаз</source>
        <translation>Eyes do not open</translation>
    </message>
    <message>
        <source>Выполнение команд</source>
        <translation>Obeys commands</translation>
    </message>
    <message>
        <source>Локализация боли</source>
        <translation>Localises pain</translation>
    </message>
    <message>
        <source>Сопротивление сгибанию</source>
        <translation>Withdrawal/decorticate</translation>
    </message>
    <message>
        <source>Децеребр-я риг-ть/нет реакции</source>
        <translation>Decerebrate/no response</translation>
    </message>
    <message>
        <source>Возраст (лет)</source>
        <translation>Age (years)</translation>
    </message>
    <message>
        <source>Хроническая патология</source>
        <translation>Chronic disease</translation>
    </message>
    <message>
        <source>СПИД</source>
        <translation>AIDS</translation>
    </message>
    <message>
        <source>Печен. нед-ть</source>
        <translation>Hepatic failure</translation>
    </message>
    <message>
        <source>Лимфома</source>
        <translation>Lymphoma</translation>
    </message>
    <message>
        <source>Метастазы рака</source>
        <translation>Metastatic cancer</translation>
    </message>
    <message>
        <source>Лейкоз/миелома</source>
        <translation>Leukaemia/myeloma</translation>
    </message>
    <message>
        <source>Иммунодефицит</source>
        <translation>Immunosuppression</translation>
    </message>
    <message>
        <source>Цирроз</source>
        <translation>Cirrhosis</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>None</translation>
    </message>
    <message>
        <source>оцените неврологический статус!</source>
        <translation>Neurological status?</translation>
    </message>
    <message>
        <source>Пульс?</source>
        <translation>Heart rate?</translation>
    </message>
    <message>
        <source>Среднее АД?</source>
        <translation>Mean arterial pressure?</translation>
    </message>
    <message>
        <source>Температура?</source>
        <translation>Temperature?</translation>
    </message>
    <message>
        <source>Температура в Цельсиях</source>
        <translation>Temperature, degrees Celsius</translation>
    </message>
    <message>
        <source>ЧДД?</source>
        <translation>respiratory rate?</translation>
    </message>
    <message>
        <source>Ра кислорода или АаРО2?</source>
        <translation>PaO2 or A-aDO2?</translation>
    </message>
    <message>
        <source>Ра О2 мм.рт.ст.</source>
        <translation>PaO2 mm Hg</translation>
    </message>
    <message>
        <source>АаDO2: при ИВЛ и FiO2&gt;=0,5</source>
        <translation>A-aDO2: ventilated with FiO2 &gt;= 0.5</translation>
    </message>
    <message>
        <source>Гематокрит?</source>
        <translation>Haematocrit?</translation>
    </message>
    <message>
        <source>Диурез?</source>
        <translation>Urine output?</translation>
    </message>
    <message>
        <source>Лейкоциты?</source>
        <translation>WBC?</translation>
    </message>
    <message>
        <source>Креатинин?</source>
        <translation>Creatinine?</translation>
    </message>
    <message>
        <source>Азот мочевины или мочевина?</source>
        <translation>BUN or urea?</translation>
    </message>
    <message>
        <source>Na?</source>
        <translation>Sodium?</translation>
    </message>
    <message>
        <source>Альбумин?</source>
        <translation>Albumin?</translation>
    </message>
    <message>
        <source>Билирубин?</source>
        <translation>Bilirubin?</translation>
    </message>
    <message>
        <source>Глюкоза?</source>
        <translation>Glucose?</translation>
    </message>
    <message>
        <source>pCO2?</source>
        <translation>pCO2?</translation>
    </message>
    <message>
        <source>рСО2</source>
        <translation>pCO2</translation>
    </message>
    <message>
        <source>pH?</source>
        <translation>pH?</translation>
    </message>
    <message>
        <source>рН</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Возраст?</source>
        <translation>Age?</translation>
    </message>
    <message>
        <source>Хроническая патология?</source>
        <translation>Chronic disease?</translation>
    </message>
    <message>
        <source>в мин</source>
        <translation>/min</translation>
    </message>
    <message>
        <source>мг%</source>
        <translation>mg/dl</translation>
    </message>
    <message>
        <source>мкмоль/л</source>
        <translation>µmol/l</translation>
    </message>
    <message>
        <source>ммоль/л мочевины</source>
        <translation>mmol/l urea</translation>
    </message>
    <message>
        <source>г/л</source>
        <translation>g/l</translation>
    </message>
    <message>
        <source>г/дл</source>
        <translation>g/dl</translation>
    </message>
    <message>
        <source>ммоль/л</source>
        <translation>mmol/l</translation>
    </message>
    <message>
        <source>при ИВЛ — «ИВЛ, ЧДД 6-12»: 0 баллов</source>
        <translation>if ventilated, &quot;Ventilated, RR 6-12&quot;: 0 points</translation>
    </message>
    <message>
        <source>СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ:</source>
        <translation>CARDIOVASCULAR:</translation>
    </message>
    <message>
        <source>Выберите диагноз в списке неоперированных больных</source>
        <translation>Choose a diagnosis in the list of non-operative patients</translation>
    </message>
    <message>
        <source>Аневризма аорты</source>
        <translation>Aortic aneurysm</translation>
    </message>
    <message>
        <source>Артериальная гипертензия</source>
        <translation>Hypertension</translation>
    </message>
    <message>
        <source>Другие болезни кровообращения</source>
        <translation>Other cardiovascular disease</translation>
    </message>
    <message>
        <source>Застойная сердечная недостаточность</source>
        <translation>Congestive heart failure</translation>
    </message>
    <message>
        <source>Кардиогенный шок</source>
        <translation>Cardiogenic shock</translation>
    </message>
    <message>
        <source>Нарушения ритма</source>
        <translation>Rhythm disturbance</translation>
    </message>
    <message>
        <source>Остановка сердца</source>
        <translation>Cardiac arrest</translation>
    </message>
    <message>
        <source>Острый инфаркт миокарда</source>
        <translation>Acute myocardial infarction</translation>
    </message>
    <message>
        <source>Переферические сосудистые болезни</source>
        <translation>Peripheral vascular disease</translation>
    </message>
    <message>
        <source>ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ:</source>
        <translation>RESPIRATORY:</translation>
    </message>
    <message>
        <source>Выберите диагноз в списке оперированных больных</source>
        <translation>Choose a diagnosis in the list of operative patients</translation>
    </message>
    <message>
        <source>Выберите диагноз под заголовком «%1»</source>
        <translation>Choose a diagnosis under the heading "%1"</translation>
    </message>
    <message>
        <source>Паразитарная пневмония</source>
        <translation>Parasitic pneumonia</translation>
    </message>
    <message>
        <source>Аспирационная пневмония</source>
        <translation>Aspiration pneumonia</translation>
    </message>
    <message>
        <source>Опухоли дыхательных путей и легких</source>
        <translation>Respiratory neoplasm</translation>
    </message>
    <message>
        <source>Остановка дыхания</source>
        <translation>Respiratory arrest</translation>
    </message>
    <message>
        <source>Некардиогенный отек легких</source>
        <translation>Non-cardiogenic pulmonary oedema</translation>
    </message>
    <message>
        <source>Бактериальная /вирусная пневмония</source>
        <translation>Bacterial/viral pneumonia</translation>
    </message>
    <message>
        <source>ХОЗЛ</source>
        <translation>COPD</translation>
    </message>
    <message>
        <source>ТЭЛА</source>
        <translation>Pulmonary embolism</translation>
    </message>
    <message>
        <source>Механическая обструкция</source>
        <translation>Mechanical airway obstruction</translation>
    </message>
    <message>
        <source>Бронхиальная астма</source>
        <translation>Asthma</translation>
    </message>
    <message>
        <source>Другая дыхательная патология</source>
        <translation>Other respiratory disease</translation>
    </message>
    <message>
        <source>ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ:</source>
        <translation>GASTROINTESTINAL:</translation>
    </message>
    <message>
        <source>Печеночная недостаточность</source>
        <translation>Hepatic failure</translation>
    </message>
    <message>
        <source>Перфорация/непроходимость киш-ка</source>
        <translation>GI perforation/obstruction</translation>
    </message>
    <message>
        <source>Кровотечение из варикозных вен</source>
        <translation>GI bleeding, varices</translation>
    </message>
    <message>
        <source>Воспалительные болезни</source>
        <translation>Inflammatory disease</translation>
    </message>
    <message>
        <source>Язвенные кровотечения</source>
        <translation>GI bleeding, ulcer</translation>
    </message>
    <message>
        <source>Дивертикулезные кровотечения</source>
        <translation>GI bleeding, diverticulosis</translation>
    </message>
    <message>
        <source>Прочие болезни пищеварения</source>
        <translation>Other GI disease</translation>
    </message>
    <message>
        <source>НЕВРОЛОГИЧЕСКИЕ БОЛЕЗНИ:</source>
        <translation>NEUROLOGICAL:</translation>
    </message>
    <message>
        <source>Внутричерепное кровоизлияние</source>
        <translation>Intracerebral haemorrhage</translation>
    </message>
    <message>
        <source>Субарахноидальное кровотечение</source>
        <translation>Subarachnoid haemorrhage</translation>
    </message>
    <message>
        <source>Инсульт</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>Нейроинфекция</source>
        <translation>CNS infection</translation>
    </message>
    <message>
        <source>Опухоли нервной системы</source>
        <translation>CNS neoplasm</translation>
    </message>
    <message>
        <source>Нейромышечные болезни</source>
        <translation>Neuromuscular disease</translation>
    </message>
    <message>
        <source>Судороги</source>
        <translation>Seizures</translation>
    </message>
    <message>
        <source>Прочие болезни НС</source>
        <translation>Other neurological disease</translation>
    </message>
    <message>
        <source>СЕПСИС:</source>
        <translation>SEPSIS:</translation>
    </message>
    <message>
        <source>Немочевой сепсис</source>
        <translation>Sepsis, other than urinary</translation>
    </message>
    <message>
        <source>Мочевой сепсис</source>
        <translation>Sepsis, urinary</translation>
    </message>
    <message>
        <source>ТРАВМА:</source>
        <translation>TRAUMA:</translation>
    </message>
    <message>
        <source>Травма черепа (с или без политравмы)</source>
        <translation>Head trauma (with/without multiple)</translation>
    </message>
    <message>
        <source>Политравма (без черепной)</source>
        <translation>Multiple trauma (no head trauma)</translation>
    </message>
    <message>
        <source>БОЛЕЗНИ МЕТАБОЛИЗМА:</source>
        <translation>METABOLIC:</translation>
    </message>
    <message>
        <source>Метаболическая кома</source>
        <translation>Metabolic coma</translation>
    </message>
    <message>
        <source>Дабетический кетоацидоз</source>
        <translation>Diabetic ketoacidosis</translation>
    </message>
    <message>
        <source>Передозировка лекарств</source>
        <translation>Drug overdose</translation>
    </message>
    <message>
        <source>Прочие нарушения метаболизма</source>
        <translation>Other metabolic disease</translation>
    </message>
    <message>
        <source>БОЛЕЗНИ КРОВИ:</source>
        <translation>HAEMATOLOGICAL:</translation>
    </message>
    <message>
        <source>Коагулопатия/нейтропения/тромбоцитопения</source>
        <translation>Coagulopathy/neutropenia/thrombocytopenia</translation>
    </message>
    <message>
        <source>Прочие болезни крови</source>
        <translation>Other haematological disease</translation>
    </message>
    <message>
        <source>ПОЧЕЧНЫЕ БОЛЕЗНИ</source>
        <translation>RENAL DISEASE</translation>
    </message>
    <message>
        <source>ПРОЧАЯ ПАТОЛОГИЯ</source>
        <translation>OTHER DISEASE</translation>
    </message>
    <message>
        <source>КАРДИОВАСКУЛЯРНАЯ ХИРУРГИЯ:</source>
        <translation>CARDIOVASCULAR SURGERY:</translation>
    </message>
    <message>
        <source>Операции на аорте</source>
        <translation>Aortic surgery</translation>
    </message>
    <message>
        <source>Переф. сосуд. опер-ии без протезир-я</source>
        <translation>Peripheral vascular, no graft</translation>
    </message>
    <message>
        <source>Операции на клапанах сердца</source>
        <translation>Valvular heart surgery</translation>
    </message>
    <message>
        <source>Операция брюшной аневризмы</source>
        <translation>Abdominal aortic aneurysm surgery</translation>
    </message>
    <message>
        <source>Протезирование сосудов</source>
        <translation>Peripheral artery bypass graft</translation>
    </message>
    <message>
        <source>Каротидная эндартерэктомия</source>
        <translation>Carotid endarterectomy</translation>
    </message>
    <message>
        <source>Прочие серд.-сосуд-е операции</source>
        <translation>Other cardiovascular surgery</translation>
    </message>
    <message>
        <source>Респираторная инфекция</source>
        <translation>Respiratory infection</translation>
    </message>
    <message>
        <source>Опухоли легких</source>
        <translation>Lung neoplasm</translation>
    </message>
    <message>
        <source>Опухоли рта, гортани, трахеи</source>
        <translation>Mouth, larynx, trachea neoplasm</translation>
    </message>
    <message>
        <source>Прочие болезни дыхания</source>
        <translation>Other respiratory disease</translation>
    </message>
    <message>
        <source>Перфорация/разрыв кишечника</source>
        <translation>GI perforation/rupture</translation>
    </message>
    <message>
        <source>Непроходимость</source>
        <translation>GI obstruction</translation>
    </message>
    <message>
        <source>Кровотечения</source>
        <translation>GI bleeding</translation>
    </message>
    <message>
        <source>Трансплантация печени</source>
        <translation>Liver transplant</translation>
    </message>
    <message>
        <source>Опухоли пищеварителного тракта</source>
        <translation>GI neoplasm</translation>
    </message>
    <message>
        <source>Холецистит/холангит</source>
        <translation>Cholecystitis/cholangitis</translation>
    </message>
    <message>
        <source>НЕЙРОХИРУРГИЯ:</source>
        <translation>NEUROSURGERY:</translation>
    </message>
    <message>
        <source>Внутричерепная гематома</source>
        <translation>Intracerebral haematoma</translation>
    </message>
    <message>
        <source>Субдуральная/эпидуральная гематома</source>
        <translation>Subdural/epidural haematoma</translation>
    </message>
    <message>
        <source>Спинальная хирургия</source>
        <translation>Spinal surgery</translation>
    </message>
    <message>
        <source>Краниотомия при опухолях</source>
        <translation>Craniotomy for neoplasm</translation>
    </message>
    <message>
        <source>Прочая нейрохир. патология</source>
        <translation>Other neurosurgery</translation>
    </message>
    <message>
        <source>Политравма (без травмы черепа)</source>
        <translation>Multiple trauma (no head trauma)</translation>
    </message>
    <message>
        <source>ПОЧЕЧНАЯ ПАТОЛОГИЯ:</source>
        <translation>RENAL:</translation>
    </message>
    <message>
        <source>Опухоли почек</source>
        <translation>Renal neoplasm</translation>
    </message>
    <message>
        <source>Прочие болезни почек</source>
        <translation>Other renal disease</translation>
    </message>
    <message>
        <source>ГИНЕКОЛОГИЯ:</source>
        <translation>GYNAECOLOGY:</translation>
    </message>
    <message>
        <source>Ампутация матки</source>
        <translation>Hysterectomy</translation>
    </message>
    <message>
        <source>ОРТОПЕДИЯ:</source>
        <translation>ORTHOPAEDICS:</translation>
    </message>
    <message>
        <source>Переломы бедра и конечностей</source>
        <translation>Hip and extremity fractures</translation>
    </message>
    <message>
        <source> до 4 дней.</source>
        <translation> up to 4 days.</translation>
    </message>
    <message>
        <source> около 4х дней.</source>
        <translation> about 4 days.</translation>
    </message>
    <message>
        <source> до 5 дней.</source>
        <translation> up to 5 days.</translation>
    </message>
    <message>
        <source> 5-6 дней.</source>
        <translation> 5-6 days.</translation>
    </message>
    <message>
        <source> 6-7 дней.</source>
        <translation> 6-7 days.</translation>
    </message>
    <message>
        <source> 7-8 дней.</source>
        <translation> 7-8 days.</translation>
    </message>
    <message>
        <source> до 9 дней.</source>
        <translation> up to 9 days.</translation>
    </message>
    <message>
        <source>до 80%</source>
        <translation>up to 80%</translation>
    </message>
    <message>
        <source>до 9 дней.</source>
        <translation>up to 9 days.</translation>
    </message>
    <message>
        <source> 8-9 дней.</source>
        <translation> 8-9 days.</translation>
    </message>
    <message>
        <source> 6-8 дней.</source>
        <translation> 6-8 days.</translation>
    </message>
    <message>
        <source>до 100%</source>
        <translation>up to 100%</translation>
    </message>
    <message>
        <source>, вес диагноза</source>
        <translation>, diagnostic weight</translation>
    </message>
    <message>
        <source> модель не дает оценки выше своего диапазона</source>
        <translation> no estimate (above the model&apos;s range)</translation>
    </message>
    <message>
        <source>Ра кислор. кПа</source>
        <translation>PaO2 kPa</translation>
    </message>
    <message>
        <source>АаРО2 при FiO2&gt;=0,5 кПа</source>
        <translation>A-aDO2 kPa (FiO2 &gt;= 0.5)</translation>
    </message>
    <message>
        <source>Креатинин мкмоль/л</source>
        <translation>Creatinine µmol/l</translation>
    </message>
    <message>
        <source>Мочевина ммоль/л</source>
        <translation>Urea mmol/l</translation>
    </message>
    <message>
        <source>Альбумин г/дл</source>
        <translation>Albumin g/dl</translation>
    </message>
    <message>
        <source>Билирубин мг/дл</source>
        <translation>Bilirubin mg/dl</translation>
    </message>
    <message>
        <source>Глюкоза ммоль/л</source>
        <translation>Glucose mmol/l</translation>
    </message>
    <message>
        <source>pCO2 кПа</source>
        <translation>pCO2 kPa</translation>
    </message>
</context>
<context>
    <name>apache3_page</name>
    <message>
        <source>Оценка объективного статуса по шкале APACHE-III</source>
        <translation>APACHE III score</translation>
    </message>
    <message>
        <source>Физиологическая шкала </source>
        <translation>Acute physiology </translation>
    </message>
    <message>
        <source>Кислотно основное состояние</source>
        <translation>Acid-base</translation>
    </message>
    <message>
        <source>неврологический статус</source>
        <translation>neurology</translation>
    </message>
    <message>
        <source>Возраст и хроническая патология</source>
        <translation>Age and chronic disease</translation>
    </message>
    <message>
        <source>Категория патологии</source>
        <translation>Diagnostic category</translation>
    </message>
    <message>
        <source>неоперированные больные</source>
        <translation>non-operative</translation>
    </message>
    <message>
        <source>оперированные больные</source>
        <translation>operative</translation>
    </message>
    <message>
        <source> вероятность внутрибольничной смерти: </source>
        <translation> in-hospital mortality: </translation>
    </message>
    <message>
        <source> ожидаемое пребывание в ИТ: </source>
        <translation> expected ICU stay: </translation>
    </message>
    <message>
        <source> равна %1; взвешенная оценка %2 (вес диагноза ×%3)</source>
        <translation> Total: %1 points; weighted score: %2 (diagnostic weight ×%3)</translation>
    </message>
    <message>
        <source>учитывается одно из: %1</source>
        <translation>one of these counts: %1</translation>
    </message>
    <message>
        <source>Сброшен список «%1»: учитывается «%2»</source>
        <translation>List &quot;%1&quot; cleared: &quot;%2&quot; counts</translation>
    </message>
</context>
<context>
    <name>apgar</name>
    <message>
        <source>Сумма баллов АПГАР</source>
        <translation>Apgar score</translation>
    </message>
    <message>
        <source>ЧСС</source>
        <translation>Heart rate</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Менее 100/мин</source>
        <translation>Below 100/min</translation>
    </message>
    <message>
        <source>100/мин и более</source>
        <translation>100/min or more</translation>
    </message>
    <message>
        <source>Дыхание</source>
        <translation>Respiratory effort</translation>
    </message>
    <message>
        <source>Медленное, нерегул.</source>
        <translation>Slow, irregular</translation>
    </message>
    <message>
        <source>Хорошее, крик</source>
        <translation>Good, crying</translation>
    </message>
    <message>
        <source>Мышечный тонус</source>
        <translation>Muscle tone</translation>
    </message>
    <message>
        <source>Слабый</source>
        <translation>Limp</translation>
    </message>
    <message>
        <source>Сгибает конечности</source>
        <translation>Some flexion</translation>
    </message>
    <message>
        <source>Активно двигается</source>
        <translation>Active motion</translation>
    </message>
    <message>
        <source>Рефлексы /р-я на носовой катетер/</source>
        <translation>Reflex irritability</translation>
    </message>
    <message>
        <source>Нет реакции</source>
        <translation>No response</translation>
    </message>
    <message>
        <source>Гримасы</source>
        <translation>Grimace</translation>
    </message>
    <message>
        <source>Чихает, кашляет, отталкивает</source>
        <translation>Sneeze, cough, pulls away</translation>
    </message>
    <message>
        <source>Цвет кожи</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Бледный, синюшный</source>
        <translation>Blue or pale</translation>
    </message>
    <message>
        <source>Акроцианоз</source>
        <translation>Acrocyanosis</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Оцените ЧСС!</source>
        <translation>Heart rate?</translation>
    </message>
    <message>
        <source>Оцените дыхание!</source>
        <translation>Respiratory effort?</translation>
    </message>
    <message>
        <source>Оцените показатели мышечного тонуса!</source>
        <translation>Muscle tone?</translation>
    </message>
    <message>
        <source>оцените рефлексы!</source>
        <translation>Reflex irritability?</translation>
    </message>
    <message>
        <source>оцените цвет кожи!</source>
        <translation>Colour?</translation>
    </message>
    <message>
        <source> тяжелая гипоксия</source>
        <translation>, low (0-3)</translation>
    </message>
    <message>
        <source> средняя степень гипоксии</source>
        <translation>, moderately abnormal (4-6)</translation>
    </message>
    <message>
        <source> нормальный показатель</source>
        <translation>, reassuring (7-10)</translation>
    </message>
    <message>
        <source>Минута жизни</source>
        <translation>Minute of life</translation>
    </message>
</context>
<context>
    <name>child_glasgow</name>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>младше года</source>
        <translation>under 1 year</translation>
    </message>
    <message>
        <source>старше года</source>
        <translation>over 1 year</translation>
    </message>
    <message>
        <source>Сумма баллов</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Самостоятельное</source>
        <translation>Spontaneous</translation>
    </message>
    <message>
        <source>По команде (окрике)</source>
        <translation>To voice</translation>
    </message>
    <message>
        <source>В ответ на боль</source>
        <translation>To pain</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Выполняет команды врача</source>
        <translation>Obeys commands</translation>
    </message>
    <message>
        <source>Локализует боль</source>
        <translation>Localises pain</translation>
    </message>
    <message>
        <source>Декортикационная ригидность</source>
        <translation>Abnormal flexion (decorticate)</translation>
    </message>
    <message>
        <source>Децеребрационная ригидность</source>
        <translation>Extension (decerebrate)</translation>
    </message>
    <message>
        <source>Отсутствие двигательной активности</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Ориентирован и контактен</source>
        <translation>Oriented</translation>
    </message>
    <message>
        <source>Дезориентирован, но контакт возможен</source>
        <translation>Confused</translation>
    </message>
    <message>
        <source>Отдельные слова</source>
        <translation>Inappropriate words</translation>
    </message>
    <message>
        <source>Нечленораздельные звуки</source>
        <translation>Incomprehensible sounds</translation>
    </message>
    <message>
        <source>Отсутствие речи</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Отвечает словами или фразами</source>
        <translation>Appropriate words or phrases</translation>
    </message>
    <message>
        <source>Несвязные слова</source>
        <translation>Inappropriate words</translation>
    </message>
    <message>
        <source>Плач</source>
        <translation>Persistent inappropriate crying and/or screaming</translation>
    </message>
    <message>
        <source>&quot;Ворчание&quot;</source>
        <translation>Grunts</translation>
    </message>
    <message>
        <source>Улыбки и крики</source>
        <translation>Smiles, coos appropriately</translation>
    </message>
    <message>
        <source>Крики</source>
        <translation>Cries, consolable</translation>
    </message>
    <message>
        <source>Ворчание</source>
        <translation>Grunts, agitated/restless</translation>
    </message>
    <message>
        <source>Отсутствие голоса</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Открывание глаз</source>
        <translation>Eye opening</translation>
    </message>
    <message>
        <source>Двигательная активность</source>
        <translation>Motor response</translation>
    </message>
    <message>
        <source>Словесный контакт</source>
        <translation>Verbal response</translation>
    </message>
    <message>
        <source>оцените открывание глаз!</source>
        <translation>Eye opening?</translation>
    </message>
    <message>
        <source>оцените двигательную активность!</source>
        <translation>Motor response?</translation>
    </message>
    <message>
        <source>оцените словесный контакт!</source>
        <translation>Verbal response?</translation>
    </message>
    <message>
        <source>до 6 мес</source>
        <translation>under 6 months</translation>
    </message>
    <message>
        <source>6-12 мес</source>
        <translation>6-12 months</translation>
    </message>
    <message>
        <source>1-2 года</source>
        <translation>1-2 years</translation>
    </message>
    <message>
        <source>2-5 лет</source>
        <translation>2-5 years</translation>
    </message>
    <message>
        <source>старше 5 лет</source>
        <translation>over 5 years</translation>
    </message>
</context>
<context>
    <name>child_glasgow_page</name>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Оценка по шкале Глазго у детей</source>
        <translation>Paediatric Glasgow Coma Scale</translation>
    </message>
    <message>
        <source>Оценка ребенка по шкале Глазго в баллах составляет </source>
        <translation>Paediatric Glasgow score: </translation>
    </message>
    <message>
        <source>старше года</source>
        <translation>over 1 year</translation>
    </message>
    <message>
        <source>младше года</source>
        <translation>under 1 year</translation>
    </message>
    <message>
        <source>Старше 5 лет</source>
        <translation>over 5 yr</translation>
    </message>
    <message>
        <source>2-5лет</source>
        <translation>2-5 yr</translation>
    </message>
    <message>
        <source>0-2 года</source>
        <translation>0-2 yr</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Норма по возрасту (Simpson, Reilly 1982): %1 баллов.</source>
        <translation>Normal by age (Simpson and Reilly 1982): %1.</translation>
    </message>
    <message>
        <source>Для возраста %1 норма %2: </source>
        <translation>Normal for age %1: %2; </translation>
    </message>
    <message>
        <source>Для возраста младше года норма %1 (%2) или %3 (%4): </source>
        <translation>Normal under 1 year: %1 (%2) or %3 (%4); </translation>
    </message>
    <message>
        <source>сумма не ниже нормы.</source>
        <translation>the total is not below normal.</translation>
    </message>
    <message>
        <source>сумма ниже нормы.</source>
        <translation>the total is below normal.</translation>
    </message>
    <message>
        <source>сумма ниже нормы для %1.</source>
        <translation>the total is below normal for %1.</translation>
    </message>
</context>
<context>
    <name>crib</name>
    <message>
        <source>Индекс CRIB</source>
        <translation>CRIB score</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>не остро опасные</source>
        <translation>not acutely life-threatening</translation>
    </message>
    <message>
        <source>остро опасные </source>
        <translation>acutely life-threatening </translation>
    </message>
    <message>
        <source>&gt;-7.0 ммоль/л</source>
        <translation>&gt;-7.0 mmol/l</translation>
    </message>
    <message>
        <source>-7,0 - -9,9 ммоль/л</source>
        <translation>-7.0 to -9.9 mmol/l</translation>
    </message>
    <message>
        <source>-10,0- -14,9 ммоль/л</source>
        <translation>-10.0 to -14.9 mmol/l</translation>
    </message>
    <message>
        <source>&lt;=-15.0 ммоль/л</source>
        <translation>&lt;=-15.0 mmol/l</translation>
    </message>
    <message>
        <source>вес при рождении (г)</source>
        <translation>birth weight (g)</translation>
    </message>
    <message>
        <source>продолжительность беременности</source>
        <translation>gestation (weeks)</translation>
    </message>
    <message>
        <source>врожденные пороки</source>
        <translation>congenital malformations</translation>
    </message>
    <message>
        <source>мах избыток оснований первые 12ч</source>
        <translation>worst base excess, first 12 h</translation>
    </message>
    <message>
        <source>миним FiO2 первые 12ч</source>
        <translation>min appropriate FiO2, first 12 h</translation>
    </message>
    <message>
        <source>мах FiO2 в первые 12ч</source>
        <translation>max appropriate FiO2, first 12 h</translation>
    </message>
    <message>
        <source>г</source>
        <translation>g</translation>
    </message>
    <message>
        <source>нед.</source>
        <translation>wk</translation>
    </message>
    <message>
        <source> летальность до 8%</source>
        <translation> (mortality up to 8%)</translation>
    </message>
    <message>
        <source> летальность до 40%</source>
        <translation> (mortality up to 40%)</translation>
    </message>
    <message>
        <source> летальность до 70%</source>
        <translation> (mortality up to 70%)</translation>
    </message>
    <message>
        <source> летальность до 90%</source>
        <translation> (mortality up to 90%)</translation>
    </message>
</context>
<context>
    <name>crib_apgar_page</name>
    <message>
        <source>Шкала</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Расчет индекса оценки тяжести новорожденных по шкале CRIB ( Clinical Risk Index for Baby )</source>
        <translation>Neonatal severity by the CRIB (Clinical Risk Index for Babies)</translation>
    </message>
    <message>
        <source>индекс оценки по шкале CRIB равен </source>
        <translation>CRIB score: </translation>
    </message>
    <message>
        <source>оценка по шкале АПГАР</source>
        <translation>Apgar score</translation>
    </message>
    <message>
        <source>фотография новорожденного</source>
        <translation>photograph of a newborn</translation>
    </message>
    <message>
        <source>АПГАР</source>
        <translation>Apgar score</translation>
    </message>
    <message>
        <source>на 1-й минуте</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>на 5-й минуте</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>на 10-й минуте</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>%1 оценка по шкале АПГАР в баллах равна </source>
        <translation>Apgar score at %1: </translation>
    </message>
    <message>
        <source>Минута жизни:</source>
        <translation>Minute of life:</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>glasgow</name>
    <message>
        <source>Сумма по шкале Глазго</source>
        <translation>Glasgow Coma Scale total</translation>
    </message>
    <message>
        <source>Открывание глаз</source>
        <translation>Eye opening</translation>
    </message>
    <message>
        <source>Самостоятельное</source>
        <translation>Spontaneous</translation>
    </message>
    <message>
        <source>На обращенную речь</source>
        <translation>To speech</translation>
    </message>
    <message>
        <source>На болевой стимул</source>
        <translation>To pain</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>None</translation>
    </message>
    <message>
        <source>открывание глаз?</source>
        <translation>eye opening?</translation>
    </message>
    <message>
        <source>Двигательная реакция</source>
        <translation>Motor response</translation>
    </message>
    <message>
        <source>Выполняет команды</source>
        <translation>Obeys commands</translation>
    </message>
    <message>
        <source>Целенаправленная на боль</source>
        <translation>Localises pain</translation>
    </message>
    <message>
        <source>Нецеленаправленная на боль</source>
        <translation>Withdraws from pain</translation>
    </message>
    <message>
        <source>Тоническое сгибание на боль</source>
        <translation>Abnormal flexion to pain</translation>
    </message>
    <message>
        <source>Тоническое разгибание на боль</source>
        <translation>Extension to pain</translation>
    </message>
    <message>
        <source>Двигательная реакция?</source>
        <translation>Motor response?</translation>
    </message>
    <message>
        <source>Речь</source>
        <translation>Verbal response</translation>
    </message>
    <message>
        <source>Осознанная</source>
        <translation>Oriented</translation>
    </message>
    <message>
        <source>Спутанная</source>
        <translation>Confused</translation>
    </message>
    <message>
        <source>Непонятные слова</source>
        <translation>Inappropriate words</translation>
    </message>
    <message>
        <source>Нечленораздельные звуки</source>
        <translation>Incomprehensible sounds</translation>
    </message>
    <message>
        <source>Речь?</source>
        <translation>Verbal response?</translation>
    </message>
    <message>
        <source>, кома, летальность 60%</source>
        <translation>, coma, mortality 60%</translation>
    </message>
    <message>
        <source>, сопор, летальность 2%</source>
        <translation>, stupor, mortality 2%</translation>
    </message>
    <message>
        <source>, оглушение</source>
        <translation>, obtundation</translation>
    </message>
    <message>
        <source>, сознание ясное</source>
        <translation>, alert</translation>
    </message>
    <message>
        <source>, запредельная (терминальная) кома</source>
        <translation>, deepest coma (no response)</translation>
    </message>
</context>
<context>
    <name>glyph_button</name>
    <message>
        <source>Расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>отсутствует файл справки!
Проверьте его наличие в каталоге с программой!</source>
        <translation>the help file is missing!
Check that it is in the program&apos;s folder!</translation>
    </message>
    <message>
        <source>объективизация состояния больного.</source>
        <translation>Severity of the patient&apos;s condition</translation>
    </message>
    <message>
        <source>справочник</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>о программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Аудит отделения…</source>
        <translation>Unit audit…</translation>
    </message>
    <message>
        <source>причина не названа</source>
        <translation>no reason given</translation>
    </message>
    <message>
        <source>Система не открыла %1: %2.</source>
        <translation>The system did not open %1: %2.</translation>
    </message>
    <message>
        <source>Справка показана здесь.</source>
        <translation>The manual is shown here.</translation>
    </message>
    <message>
        <source>Открывается справочник: %1</source>
        <translation>Opening the manual: %1</translation>
    </message>
</context>
<context>
    <name>protocol_actions</name>
    <message>
        <source> (введено </source>
        <translation> (typed </translation>
    </message>
    <message>
        <source>Копировать протокол</source>
        <translation>Copy score report</translation>
    </message>
    <message>
        <source>Печать протокола…</source>
        <translation>Print score report…</translation>
    </message>
    <message>
        <source>Сохранить протокол в PDF…</source>
        <translation>Save score report as PDF…</translation>
    </message>
    <message>
        <source>Протокол скопирован</source>
        <translation>Protocol copied</translation>
    </message>
</context>
<context>
    <name>protocol_sheet</name>
    <message>
        <source>Протокол расчета: </source>
        <translation>Score report: </translation>
    </message>
    <message>
        <source>Дата и время расчета: </source>
        <translation>Date and time of calculation: </translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Баллы</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Результат:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Протокол составлен программой </source>
        <translation>Score report made by </translation>
    </message>
    <message>
        <source>ru_RU</source>
        <comment>the locale of the protocol&apos;s date</comment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>d MMMM yyyy &apos;г.&apos;, HH:mm</source>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Печать протокола</source>
        <translation>Print score report</translation>
    </message>
    <message>
        <source>Сохранить протокол в PDF</source>
        <translation>Save score report as PDF</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Протокол %1 %2</source>
        <translation>Score report %1 %2</translation>
    </message>
    <message>
        <source>Протокол не сохранен.</source>
        <translation>The protocol was not saved.</translation>
    </message>
    <message>
        <source>Протокол не напечатан в файл.</source>
        <translation>The protocol was not printed to the file.</translation>
    </message>
    <message>
        <source>Протокол напечатан в файл: %1</source>
        <translation>Score report printed to the file: %1</translation>
    </message>
    <message>
        <source>Протокол отправлен на принтер «%1»</source>
        <translation>Score report sent to the printer "%1"</translation>
    </message>
    <message>
        <source>Протокол сохранен: %1</source>
        <translation>Score report saved: %1</translation>
    </message>
    <message>
        <source>Протокол не напечатан: принтер «%1» не принял задание.</source>
        <translation>The protocol was not printed: the printer &quot;%1&quot; did not take the job.</translation>
    </message>
    <message>
        <source>Файл «%1» уже есть в папке
%2
Заменить его?</source>
        <translation>The folder
%2
already holds a file &quot;%1&quot;.
Replace it?</translation>
    </message>
    <message>
        <source>Служба печати не отвечает, и протокол напечатать нельзя.
Сохраните его в PDF и напечатайте позже.</source>
        <translation>The print service does not answer, so the protocol cannot be printed.
Save it as a PDF and print it later.</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Протокол не сохранен: в папку
%1
нельзя записать файл «%2».
Выберите другую папку.</source>
        <translation>The score report was not saved: the file &quot;%2&quot; cannot be written
into the folder
%1
Choose another folder.</translation>
    </message>
    <message>
        <source>Принтер не установлен: протокол нельзя напечатать.
Сохранить его в PDF?</source>
        <translation>No printer is installed: the protocol cannot be printed.
Save it as a PDF?</translation>
    </message>
</context>
<context>
    <name>registry</name>
    <message>
        <source>АПГАР</source>
        <translation>Apgar</translation>
    </message>
    <message>
        <source>шкала Глазго</source>
        <translation>Glasgow Coma Scale</translation>
    </message>
    <message>
        <source>шкала Глазго для детей</source>
        <translation>Paediatric Glasgow Coma Scale</translation>
    </message>
    <message>
        <source>APACHE-III</source>
        <translation>APACHE III</translation>
    </message>
</context>
<context>
    <name>safe_file</name>
    <message>
        <source>Имя файла «%1» недопустимо: в имени не может быть перевода строки и других управляющих знаков, а в Windows и знаков &lt; &gt; : &quot; / \ | ? *.</source>
        <translation>The file name &quot;%1&quot; cannot be used: a name cannot hold a line break or another control character, nor, on Windows, the characters &lt; &gt; : &quot; / \ | ? *.</translation>
    </message>
    <message>
        <source>Имя файла «%1» слишком длинное для диска папки
%2
Сократите имя.</source>
        <translation>The file name &quot;%1&quot; is too long for the disk of the folder
%2
Shorten the name.</translation>
    </message>
    <message>
        <source>На месте папки
%1
стоит файл.</source>
        <translation>A file stands where the folder
%1
should be.</translation>
    </message>
    <message>
        <source>Папка
%1
не найдена.</source>
        <translation>The folder
%1
does not exist.</translation>
    </message>
    <message>
        <source>Нет права записи в папку
%1</source>
        <translation>You have no permission to write into the folder
%1</translation>
    </message>
    <message>
        <source>Диск папки
%1
доступен только для чтения.</source>
        <translation>The disk of the folder
%1
is read-only.</translation>
    </message>
    <message>
        <source>Файл «%1» в папке
%2
защищен от записи (только для чтения) и не заменен.</source>
        <translation>The file &quot;%1&quot; in the folder
%2
is write-protected (read-only) and was not replaced.</translation>
    </message>
    <message>
        <source>В папке
%2
уже есть папка с именем «%1».</source>
        <translation>The folder
%2
already holds a folder named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>На диске папки
%1
нет места для файла «%2».</source>
        <translation>The disk of the folder
%1
has no room for the file &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Файл «%1» не записан в папку
%2
Ошибка системы: %3</source>
        <translation>The file &quot;%1&quot; was not written to the folder
%2
The system says: %3</translation>
    </message>
</context>
<context>
    <name>saps2</name>
    <message>
        <source>Глазго: </source>
        <translation>Glasgow: </translation>
    </message>
    <message>
        <source>Сумма по шкале Глазго (баллы SAPS II)</source>
        <translation>Glasgow total (SAPS II points)</translation>
    </message>
    <message>
        <source>Сумма баллов SAPS II</source>
        <translation>SAPS II score</translation>
    </message>
    <message>
        <source>Госпитальная летальность, оценка по уравнению Le Gall 1993</source>
        <translation>Hospital mortality, Le Gall 1993 equation</translation>
    </message>
    <message>
        <source>без ИВЛ/CPAP</source>
        <translation>no MV/CPAP</translation>
    </message>
    <message>
        <source>ЧСС/мин</source>
        <translation>Heart rate /min</translation>
    </message>
    <message>
        <source>систолическое АД</source>
        <translation>Systolic BP</translation>
    </message>
    <message>
        <source>температура тела</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>РаО2/FiO2</source>
        <translation>PaO2/FiO2</translation>
    </message>
    <message>
        <source>количество лейкоцитов</source>
        <translation>WBC</translation>
    </message>
    <message>
        <source>мочевина сыворотки ммоль/л</source>
        <translation>Serum urea mmol/l</translation>
    </message>
    <message>
        <source>К сыворотки ммоль/л</source>
        <translation>Potassium mmol/l</translation>
    </message>
    <message>
        <source>Na сыворотки ммоль/л</source>
        <translation>Sodium mmol/l</translation>
    </message>
    <message>
        <source>HCO3 ммоль/л</source>
        <translation>HCO3 mmol/l</translation>
    </message>
    <message>
        <source>Билирубин сыв. мкмоль/л</source>
        <translation>Bilirubin µmol/l</translation>
    </message>
    <message>
        <source>Суточный диурез мл/сут</source>
        <translation>Urine output ml/day</translation>
    </message>
    <message>
        <source>не указано, принято за норму</source>
        <translation>not given, taken as normal</translation>
    </message>
    <message>
        <source>Тип поступления</source>
        <translation>Type of admission</translation>
    </message>
    <message>
        <source>Плановое хирургическое</source>
        <translation>Scheduled surgical</translation>
    </message>
    <message>
        <source>Терапевтическое</source>
        <translation>Medical</translation>
    </message>
    <message>
        <source>Экстренное хирургическое </source>
        <translation>Unscheduled surgical </translation>
    </message>
    <message>
        <source>тип поступления?</source>
        <translation>type of admission?</translation>
    </message>
    <message>
        <source>Хроническая патология</source>
        <translation>Chronic disease</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Рак с Mts</source>
        <translation>Metastatic cancer</translation>
    </message>
    <message>
        <source>Злокачественное заболевание крови</source>
        <translation>Haematologic malignancy</translation>
    </message>
    <message>
        <source>ВИЧ-позитивный СПИД</source>
        <translation>AIDS</translation>
    </message>
    <message>
        <source>хроническая патология?</source>
        <translation>chronic disease?</translation>
    </message>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>возраст?</source>
        <translation>Age?</translation>
    </message>
    <message>
        <source> прогноз неблагоприятен</source>
        <translation> (poor prognosis)</translation>
    </message>
    <message>
        <source> максимальная летальность</source>
        <translation> (highest mortality)</translation>
    </message>
    <message>
        <source>ммоль/л</source>
        <translation>mmol/l</translation>
    </message>
    <message>
        <source>мг/дл азота мочевины</source>
        <translation>mg/dl BUN</translation>
    </message>
    <message>
        <source>считается только при ИВЛ или CPAP; без них — «без ИВЛ/CPAP»: 0 баллов</source>
        <translation>counts only on MV or CPAP; without them &quot;no MV/CPAP&quot;: 0 points</translation>
    </message>
    <message>
        <source>азот мочевины мг/дл</source>
        <translation>BUN mg/dl</translation>
    </message>
    <message>
        <source>Билирубин сыв. мг/дл</source>
        <translation>Bilirubin mg/dl</translation>
    </message>
    <message>
        <source>РаО2/FiO2 кПа</source>
        <translation>PaO2/FiO2 kPa</translation>
    </message>
</context>
<context>
    <name>saps2_glasgow_page</name>
    <message>
        <source>Оценка</source>
        <translation>Assessment</translation>
    </message>
    <message>
        <source>Оценка состояния больного по шкале SAPS -II составляет:</source>
        <translation>The patient&apos;s SAPS II assessment:</translation>
    </message>
    <message>
        <source>Оценка в баллах по шкале SAPS-II равна </source>
        <translation>SAPS II score: </translation>
    </message>
    <message>
        <source>Оценка по шкале Глазго:</source>
        <translation>Glasgow Coma Scale:</translation>
    </message>
    <message>
        <source>Оценка по шкале Глазго </source>
        <translation>Glasgow Coma Scale: </translation>
    </message>
    <message>
        <source>Оценка по шкале Глазго: </source>
        <translation>Glasgow Coma Scale: </translation>
    </message>
    <message>
        <source>Оценить по SAPS и Глазго</source>
        <translation>SAPS II and Glasgow</translation>
    </message>
    <message>
        <source>Только по Глазго</source>
        <translation>Glasgow only</translation>
    </message>
</context>
<context>
    <name>scale</name>
    <message>
        <source>лет</source>
        <translation>years</translation>
    </message>
    <message>
        <source>уд/мин</source>
        <translation>/min</translation>
    </message>
    <message>
        <source>мм рт. ст.</source>
        <translation>mm Hg</translation>
    </message>
    <message>
        <source>кПа</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>мл/сут</source>
        <translation>ml/day</translation>
    </message>
    <message>
        <source>тыс/мм³</source>
        <translation>x1000/mm³</translation>
    </message>
    <message>
        <source>ммоль/л</source>
        <translation>mmol/l</translation>
    </message>
    <message>
        <source>мкмоль/л</source>
        <translation>µmol/l</translation>
    </message>
    <message>
        <source>мг/дл</source>
        <translation>mg/dl</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>sarvint: не установлен шрифт с буквами окна, и вместо текстов будут квадраты; установите шрифт (в Debian: fonts-dejavu-core)
</source>
        <translation>sarvint: no font with the window&apos;s letters is installed, so its texts will be drawn as boxes; install a font (on Debian: fonts-dejavu-core)
</translation>
    </message>
</context>
<context>
    <name>tabs</name>
    <message>
        <source>система APACHE-III</source>
        <translation>APACHE III</translation>
    </message>
    <message>
        <source>шкала CRIB и АПГАР</source>
        <translation>CRIB and Apgar</translation>
    </message>
    <message>
        <source>шкала SAPS -II и Глазго</source>
        <translation>SAPS II and Glasgow</translation>
    </message>
    <message>
        <source> шкала Глазго для детей</source>
        <translation> Paediatric Glasgow</translation>
    </message>
    <message>
        <source>шкала SOFA</source>
        <translation>SOFA</translation>
    </message>
</context>
<context>
    <name>value_entry</name>
    <message>
        <source>Единицы: %1</source>
        <translation>Units: %1</translation>
    </message>
    <message>
        <source>Меню единиц: %1</source>
        <translation>Unit menu: %1</translation>
    </message>
</context>
<context>
    <name>value_lists</name>
    <message>
        <source> (баллы — по паре pH и pCO2)</source>
        <translation> (points by the pH and pCO2 pair)</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source> (худшее из двух; %1 → %2)</source>
        <translation> (the worse of two; %1 → %2)</translation>
    </message>
    <message>
        <source>: не число — введите число, два числа или PaO2/FiO2</source>
        <translation>: not a number: type a number, two numbers or PaO2/FiO2</translation>
    </message>
    <message>
        <source>: не число — введите число или два числа через пробел или тире</source>
        <translation>: not a number: type a number, or two with a space or dash</translation>
    </message>
    <message>
        <source>: введите одно значение</source>
        <translation>: type one value</translation>
    </message>
    <message>
        <source> — необычно; </source>
        <translation>: unusual; </translation>
    </message>
    <message>
        <source> — недопустимо; </source>
        <translation>: impossible; </translation>
    </message>
    <message>
        <source>в %1: %2 (F2)</source>
        <translation>in %1: %2 (F2)</translation>
    </message>
    <message>
        <source>; как %1: %2 (Enter ещё раз)</source>
        <translation>; as %1: %2 (Enter again)</translation>
    </message>
    <message>
        <source>: недопустимое значение</source>
        <translation>: impossible value</translation>
    </message>
    <message>
        <source> — необычное значение: Enter ещё раз — принять</source>
        <translation>: unusual value, Enter again to take it</translation>
    </message>
    <message>
        <source>года</source>
        <comment>years after a fraction</comment>
        <translation>years</translation>
    </message>
    <message>
        <source>балла</source>
        <comment>points after a fraction</comment>
        <translation>points</translation>
    </message>
</context>
<context>
    <name>sofa</name>
    <message>
        <source>дыхание</source>
        <translation>respiration</translation>
    </message>
    <message>
        <source>коагуляция</source>
        <translation>coagulation</translation>
    </message>
    <message>
        <source>печень</source>
        <translation>liver</translation>
    </message>
    <message>
        <source>сердечно-сосудистая система</source>
        <translation>cardiovascular system</translation>
    </message>
    <message>
        <source>ЦНС</source>
        <translation>central nervous system</translation>
    </message>
    <message>
        <source>почки</source>
        <translation>kidneys</translation>
    </message>
    <message>
        <source>гемостаз</source>
        <translation>hemostasis</translation>
    </message>
    <message>
        <source>головной мозг</source>
        <translation>brain</translation>
    </message>
    <message>
        <source>не оценено</source>
        <translation>not assessed</translation>
    </message>
    <message>
        <source>не вводится</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>мм рт. ст.</source>
        <translation>mm Hg</translation>
    </message>
    <message>
        <source>кПа</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>×10³/мкл</source>
        <translation>×10³/µl</translation>
    </message>
    <message>
        <source>мкмоль/л</source>
        <translation>µmol/l</translation>
    </message>
    <message>
        <source>мг/дл</source>
        <translation>mg/dl</translation>
    </message>
    <message>
        <source>мкг/кг/мин</source>
        <translation>µg/kg/min</translation>
    </message>
    <message>
        <source>баллов</source>
        <translation>points</translation>
    </message>
    <message>
        <source>мл/сут</source>
        <translation>ml/day</translation>
    </message>
    <message>
        <source>ммоль/л</source>
        <translation>mmol/l</translation>
    </message>
    <message>
        <source>/мин</source>
        <translation>/min</translation>
    </message>
    <message>
        <source>3 и 4 балла — только с респираторной поддержкой</source>
        <translation>3 and 4 points only with respiratory support</translation>
    </message>
    <message>
        <source>только SOFA-2, без PaO2 и при SpO2 &lt; 98 %; вводите SpO2/FiO2</source>
        <translation>SOFA-2 only, without a PaO2 and with SpO2 &lt; 98 %; type SpO2/FiO2</translation>
    </message>
    <message>
        <source>PaO2/FiO2</source>
        <translation>PaO2/FiO2</translation>
    </message>
    <message>
        <source>SpO2/FiO2</source>
        <translation>SpO2/FiO2</translation>
    </message>
    <message>
        <source>Тромбоциты, ×10³/мкл</source>
        <translation>Platelets, ×10³/µl</translation>
    </message>
    <message>
        <source>Билирубин, мкмоль/л</source>
        <translation>Bilirubin, µmol/l</translation>
    </message>
    <message>
        <source>Среднее АД, мм рт. ст.</source>
        <translation>Mean arterial pressure, mm Hg</translation>
    </message>
    <message>
        <source>Норэпинефрин, мкг/кг/мин</source>
        <translation>Norepinephrine, µg/kg/min</translation>
    </message>
    <message>
        <source>Эпинефрин, мкг/кг/мин</source>
        <translation>Epinephrine, µg/kg/min</translation>
    </message>
    <message>
        <source>Допамин, мкг/кг/мин</source>
        <translation>Dopamine, µg/kg/min</translation>
    </message>
    <message>
        <source>Добутамин, мкг/кг/мин</source>
        <translation>Dobutamine, µg/kg/min</translation>
    </message>
    <message>
        <source>Сумма по шкале Глазго</source>
        <translation>Glasgow Coma Scale total</translation>
    </message>
    <message>
        <source>Креатинин, мкмоль/л</source>
        <translation>Creatinine, µmol/l</translation>
    </message>
    <message>
        <source>Диурез, мл/сут</source>
        <translation>Urine output, ml/day</translation>
    </message>
    <message>
        <source>Калий, ммоль/л</source>
        <translation>Potassium, mmol/l</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>HCO3, ммоль/л</source>
        <translation>HCO3, mmol/l</translation>
    </message>
    <message>
        <source>Лактат, ммоль/л</source>
        <translation>Lactate, mmol/l</translation>
    </message>
    <message>
        <source>Частота дыхания, /мин</source>
        <translation>Respiratory rate, /min</translation>
    </message>
    <message>
        <source>Систолическое АД, мм рт. ст.</source>
        <translation>Systolic pressure, mm Hg</translation>
    </message>
    <message>
        <source>без поддержки</source>
        <translation>no support</translation>
    </message>
    <message>
        <source>кислород (маска, катетер)</source>
        <translation>oxygen (mask, cannula)</translation>
    </message>
    <message>
        <source>высокопоточный кислород через носовые канюли</source>
        <translation>high-flow nasal oxygen</translation>
    </message>
    <message>
        <source>CPAP или неинвазивная ИВЛ</source>
        <translation>CPAP or NIV</translation>
    </message>
    <message>
        <source>инвазивная ИВЛ</source>
        <translation>invasive ventilation</translation>
    </message>
    <message>
        <source>ЭКМО при дыхательной недостаточности</source>
        <translation>ECMO (respiratory)</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>вазопрессин или терлипрессин</source>
        <translation>vasopressin or terlipressin</translation>
    </message>
    <message>
        <source>фенилэфрин</source>
        <translation>phenylephrine</translation>
    </message>
    <message>
        <source>левосимендан</source>
        <translation>levosimendan</translation>
    </message>
    <message>
        <source>милринон</source>
        <translation>milrinone</translation>
    </message>
    <message>
        <source>другой вазопрессор или инотроп</source>
        <translation>another vasopressor/inotrope</translation>
    </message>
    <message>
        <source>вено-артериальная ЭКМО</source>
        <translation>venoarterial ECMO</translation>
    </message>
    <message>
        <source>внутриаортальная баллонная контрпульсация</source>
        <translation>intra-aortic balloon pump</translation>
    </message>
    <message>
        <source>устройство вспомогательного кровообращения</source>
        <translation>ventricular assist device</translation>
    </message>
    <message>
        <source>микроаксиальный насос</source>
        <translation>microaxial flow pump</translation>
    </message>
    <message>
        <source>основание</source>
        <translation>base</translation>
    </message>
    <message>
        <source>тартрат (битартрат моногидрат)</source>
        <translation>tartrate (bitartrate)</translation>
    </message>
    <message>
        <source>не менее 0,5 мл/кг/ч</source>
        <translation>0.5 ml/kg/h or more</translation>
    </message>
    <message>
        <source>&lt; 0,5 мл/кг/ч за 6–12 ч</source>
        <translation>&lt; 0.5 ml/kg/h for 6–12 h</translation>
    </message>
    <message>
        <source>&lt; 0,5 мл/кг/ч за 12 ч и более</source>
        <translation>&lt; 0.5 ml/kg/h for ≥ 12 h</translation>
    </message>
    <message>
        <source>&lt; 0,3 мл/кг/ч за 24 ч и более</source>
        <translation>&lt; 0.3 ml/kg/h for ≥ 24 h</translation>
    </message>
    <message>
        <source>анурия 12 ч и более</source>
        <translation>anuria for ≥ 12 h</translation>
    </message>
    <message>
        <source>не проводится</source>
        <translation>none</translation>
    </message>
    <message>
        <source>проводится (в том числе хроническая, интермиттирующая)</source>
        <translation>given (also chronic)</translation>
    </message>
    <message>
        <source>только по внепочечным показаниям (токсины, цитокины)</source>
        <translation>non-renal reasons only</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>предполагается</source>
        <translation>suspected</translation>
    </message>
    <message>
        <source>подтверждена</source>
        <translation>proven</translation>
    </message>
    <message>
        <source>Респираторная поддержка</source>
        <translation>Respiratory support</translation>
    </message>
    <message>
        <source>Другой вазопрессор или инотроп</source>
        <translation>Another vasopressor or inotrope</translation>
    </message>
    <message>
        <source>Механическая поддержка кровообращения</source>
        <translation>Mechanical circulatory support</translation>
    </message>
    <message>
        <source>Норэпинефрин: доза как</source>
        <translation>Norepinephrine dose as</translation>
    </message>
    <message>
        <source>Темп диуреза (SOFA-2)</source>
        <translation>Urine output rate (SOFA-2)</translation>
    </message>
    <message>
        <source>Заместительная почечная терапия</source>
        <translation>Renal replacement therapy</translation>
    </message>
    <message>
        <source>Инфекция</source>
        <translation>Infection</translation>
    </message>
    <message>
        <source>Вазопрессор для АДср ≥ 65 после инфузии</source>
        <translation>Vasopressor for MAP ≥ 65 after fluids</translation>
    </message>
    <message>
        <source>Изменённое сознание</source>
        <translation>Altered mentation</translation>
    </message>
    <message>
        <source>речь оценить нельзя: по двигательной реакции (SOFA-2)</source>
        <translation>verbal response not assessable: by the motor response (SOFA-2)</translation>
    </message>
    <message>
        <source>лекарственное лечение делирия (SOFA-2)</source>
        <translation>drug treatment for delirium (SOFA-2)</translation>
    </message>
    <message>
        <source>олигурия &lt; 0,3 мл/кг/ч дольше 6 ч</source>
        <translation>oliguria &lt; 0.3 ml/kg/h for more than 6 h</translation>
    </message>
    <message>
        <source>поддержка недоступна или ограничена объёмом лечения (SOFA-2)</source>
        <translation>support not available or limited by a ceiling of treatment (SOFA-2)</translation>
    </message>
    <message>
        <source>Исходный SOFA (известная дисфункция органов)</source>
        <translation>Baseline SOFA (known organ dysfunction)</translation>
    </message>
    <message>
        <source>при седации — последняя оценка по шкале Глазго до седации; если она неизвестна, 0 баллов</source>
        <translation>under sedation: the last Glasgow score before sedation; if it is not known, 0 points</translation>
    </message>
    <message>
        <source>дозы — при инфузии не менее 1 часа</source>
        <translation>doses infused for at least 1 hour</translation>
    </message>
    <message>
        <source>не оценены: </source>
        <translation>not assessed: </translation>
    </message>
    <message>
        <source> — приняты за 0</source>
        <translation>, counted as 0</translation>
    </message>
    <message>
        <source>сепсис по критериям Sepsis-3</source>
        <translation>sepsis by the Sepsis-3 criteria</translation>
    </message>
    <message>
        <source>критериев сепсиса Sepsis-3 нет</source>
        <translation>no sepsis by the Sepsis-3 criteria</translation>
    </message>
    <message>
        <source>сепсиса нет: инфекции нет</source>
        <translation>no sepsis: no infection</translation>
    </message>
    <message>
        <source>сепсис: не указано, есть ли инфекция</source>
        <translation>sepsis: infection not stated</translation>
    </message>
    <message>
        <source> (неоцененные органы могут это изменить)</source>
        <translation> (the organs not assessed could change this)</translation>
    </message>
    <message>
        <source>септический шок</source>
        <translation>septic shock</translation>
    </message>
    <message>
        <source>септического шока нет</source>
        <translation>no septic shock</translation>
    </message>
    <message>
        <source>септический шок: не указаны вазопрессор или лактат</source>
        <translation>septic shock: vasopressor or lactate not stated</translation>
    </message>
    <message>
        <source>qSOFA положительный</source>
        <translation>qSOFA positive</translation>
    </message>
    <message>
        <source>qSOFA отрицательный</source>
        <translation>qSOFA negative</translation>
    </message>
    <message>
        <source>не оценено, принято за 0</source>
        <translation>not assessed, counted as 0</translation>
    </message>
    <message>
        <source>SOFA: </source>
        <translation>SOFA: </translation>
    </message>
    <message>
        <source>SOFA-2: </source>
        <translation>SOFA-2: </translation>
    </message>
    <message>
        <source>сумма баллов</source>
        <translation>total</translation>
    </message>
    <message>
        <source>ΔSOFA от исходного</source>
        <translation>ΔSOFA from baseline</translation>
    </message>
    <message>
        <source>не известен, принят за 0</source>
        <translation>not known, taken as 0</translation>
    </message>
    <message>
        <source>Глазго: </source>
        <translation>Glasgow: </translation>
    </message>
    <message>
        <source>Sepsis-3</source>
        <translation>Sepsis-3</translation>
    </message>
    <message>
        <source>Септический шок</source>
        <translation>Septic shock</translation>
    </message>
    <message>
        <source>qSOFA</source>
        <translation>qSOFA</translation>
    </message>
    <message>
        <source>SOFA-2: дыхание по SpO2/FiO2 (PaO2 нет, SpO2 &lt; 98 %)</source>
        <translation>SOFA-2: respiration by SpO2/FiO2 (no PaO2, SpO2 &lt; 98 %)</translation>
    </message>
    <message>
        <source>qSOFA: не все критерии оценены</source>
        <translation>qSOFA: not every criterion assessed</translation>
    </message>
</context>
<context>
    <name>dose_helper</name>
    <message>
        <source>%1 мг</source>
        <translation>%1 mg</translation>
    </message>
    <message>
        <source>%1 мг тартрата (= %2 мг основания)</source>
        <translation>%1 mg of the tartrate (= %2 mg of base)</translation>
    </message>
    <message>
        <source>%1 мг основания</source>
        <translation>%1 mg of base</translation>
    </message>
    <message>
        <source>%1 в %2 мл, %3 мл/ч, %4 кг</source>
        <translation>%1 in %2 ml, %3 ml/h, %4 kg</translation>
    </message>
    <message>
        <source>%1: доза из шприца и скорости (мг основания или тартрата, мл, мл/ч, кг)</source>
        <translation>%1: dose from the syringe and the rate (mg of base or of the tartrate, ml, ml/h, kg)</translation>
    </message>
    <message>
        <source>%1: доза из шприца и скорости (мг, мл, мл/ч, кг)</source>
        <translation>%1: dose from the syringe and the rate (mg, ml, ml/h, kg)</translation>
    </message>
    <message>
        <source>%1: доза из шприца и скорости</source>
        <translation>%1: dose from the syringe and the rate</translation>
    </message>
    <message>
        <source>%1: доза, мкг/кг/мин</source>
        <translation>%1: dose, µg/kg/min</translation>
    </message>
    <message>
        <source>В шприце, мг:</source>
        <translation>In the syringe, mg:</translation>
    </message>
    <message>
        <source>мг основания (норэпинефрин)</source>
        <translation>mg of base (norepinephrine)</translation>
    </message>
    <message>
        <source>мг тартрата (норэпинефрина тартрат, 2 мг = 1 мг основания)</source>
        <translation>mg of the tartrate (norepinephrine tartrate, 2 mg = 1 mg of base)</translation>
    </message>
    <message>
        <source>Объем раствора, мл:</source>
        <translation>Volume of the solution, ml:</translation>
    </message>
    <message>
        <source>Скорость, мл/ч:</source>
        <translation>Rate, ml/h:</translation>
    </message>
    <message>
        <source>Масса тела, кг:</source>
        <translation>Body weight, kg:</translation>
    </message>
    <message>
        <source>Введите мг, мл, мл/ч и массу тела</source>
        <translation>Enter mg, ml, ml/h and the body weight</translation>
    </message>
    <message>
        <source>= %1 мкг/кг/мин</source>
        <translation>= %1 µg/kg/min</translation>
    </message>
    <message>
        <source> (в пересчете на основание)</source>
        <translation> (as base)</translation>
    </message>
    <message>
        <source>Доза %1 мкг/кг/мин не подходит к списку «%2»: проверьте мг, мл, мл/ч и массу тела.</source>
        <translation>A dose of %1 µg/kg/min does not fit the list "%2": check mg, ml, ml/h and the body weight.</translation>
    </message>
</context>
<context>
    <name>sofa_page</name>
    <message>
        <source>Баллы органов, SOFA | SOFA-2:</source>
        <translation>Organ points, SOFA | SOFA-2:</translation>
    </message>
    <message>
        <source>Оценка по шкалам SOFA и SOFA-2, Sepsis-3 и qSOFA:</source>
        <translation>SOFA and SOFA-2, Sepsis-3 and qSOFA:</translation>
    </message>
    <message>
        <source>поддержка ограничена (SOFA-2)</source>
        <translation>support limited (SOFA-2)</translation>
    </message>
    <message>
        <source>Глаза</source>
        <translation>Eyes</translation>
    </message>
    <message>
        <source>Речь</source>
        <translation>Verbal</translation>
    </message>
    <message>
        <source>Движения</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>речь не оценить (SOFA-2)</source>
        <translation>verbal not assessable (SOFA-2)</translation>
    </message>
    <message>
        <source>лечение делирия (SOFA-2)</source>
        <translation>delirium treated (SOFA-2)</translation>
    </message>
    <message>
        <source>не известен (0)</source>
        <translation>unknown (0)</translation>
    </message>
    <message>
        <source>Исходный SOFA</source>
        <translation>Baseline SOFA</translation>
    </message>
    <message>
        <source>олигурия &lt; 0,3 мл/кг/ч &gt; 6 ч</source>
        <translation>oliguria &lt; 0.3 ml/kg/h &gt; 6 h</translation>
    </message>
    <message>
        <source>, не оценено</source>
        <translation>, not assessed</translation>
    </message>
    <message>
        <source>SOFA %1, SOFA-2 %2 (из 24)</source>
        <translation>SOFA %1, SOFA-2 %2 (of 24)</translation>
    </message>
    <message>
        <source>ΔSOFA %1 от исходного %2</source>
        <translation>ΔSOFA %1 from the baseline %2</translation>
    </message>
    <message>
        <source>ΔSOFA %1 (исходный не известен — принят за 0)</source>
        <translation>ΔSOFA %1 (baseline unknown, taken as 0)</translation>
    </message>
    <message>
        <source> (%1 из 3)</source>
        <translation> (%1 of 3)</translation>
    </message>
    <message>
        <source>Поддержка органов</source>
        <translation>Organ support</translation>
    </message>
</context>
<context>
    <name>audit</name>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>ожидается 0 или 1</source>
        <translation>0 or 1 expected</translation>
    </message>
    <message>
        <source>недопустимое значение</source>
        <translation>impossible value</translation>
    </message>
    <message>
        <source>неправдоподобное значение в этой единице</source>
        <translation>implausible value in this unit</translation>
    </message>
    <message>
        <source>наибольшее значение ниже наименьшего</source>
        <translation>the highest value is below the lowest</translation>
    </message>
    <message>
        <source>не согласуется со значением в другой единице</source>
        <translation>disagrees with the value in the other unit</translation>
    </message>
    <message>
        <source>столбец назван в заголовке дважды</source>
        <translation>the header names a column twice</translation>
    </message>
    <message>
        <source>в заголовке нет обязательного столбца</source>
        <translation>the header lacks a required column</translation>
    </message>
    <message>
        <source>число полей строки не равно числу столбцов заголовка</source>
        <translation>the row&apos;s number of fields differs from the header&apos;s number of columns</translation>
    </message>
    <message>
        <source>FiO2 — доля от 0,21 до 1 или проценты от 21 до 100</source>
        <translation>FiO2 is a fraction from 0.21 to 1 or a per cent from 21 to 100</translation>
    </message>
    <message>
        <source>PaO2 и FiO2 даются вместе</source>
        <translation>PaO2 and FiO2 come together</translation>
    </message>
    <message>
        <source>не согласуется с PaO2 и FiO2</source>
        <translation>disagrees with PaO2 and FiO2</translation>
    </message>
    <message>
        <source>сумма по шкале Глазго — целое от 3 до 15</source>
        <translation>the Glasgow total is a whole number from 3 to 15</translation>
    </message>
    <message>
        <source>нет значения обязательного столбца</source>
        <translation>a required column is empty</translation>
    </message>
    <message>
        <source>ожидается scheduled_surgical, medical или unscheduled_surgical</source>
        <translation>scheduled_surgical, medical or unscheduled_surgical expected</translation>
    </message>
    <message>
        <source>нет исхода (died)</source>
        <translation>no outcome (died)</translation>
    </message>
    <message>
        <source>дата не в виде ГГГГ-ММ-ДД или ДД.ММ.ГГГГ</source>
        <translation>a date is YYYY-MM-DD or DD.MM.YYYY</translation>
    </message>
    <message>
        <source>строка не в кодировке UTF-8, как начало файла</source>
        <translation>the line is not UTF-8, as the start of the file is</translation>
    </message>
    <message>
        <source>байт 0x98, которого нет в кодировке Windows-1251</source>
        <translation>byte 0x98, which Windows-1251 leaves unused</translation>
    </message>
    <message>
        <source>кавычка не закрыта</source>
        <translation>quote not closed</translation>
    </message>
    <message>
        <source>текст после закрывающей кавычки</source>
        <translation>text after the closing quote</translation>
    </message>
    <message>
        <source>кавычка внутри поля без кавычек</source>
        <translation>a quote inside an unquoted field</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>первая строка длиннее 1 МиБ: это не таблица</source>
        <translation>the first line is longer than 1 MiB: not a table</translation>
    </message>
    <message>
        <source>в первой строке нет разделителя (запятая, точка с запятой или табуляция): это не таблица</source>
        <translation>the first line has no separator (comma, semicolon or tab): not a table</translation>
    </message>
    <message>
        <source>строка длиннее 1 МиБ</source>
        <translation>line longer than 1 MiB</translation>
    </message>
</context>
<context>
    <name>audit_report</name>
    <message>
        <source>%1, %2&#xa0;кв.</source>
        <translation>%1 Q%2</translation>
    </message>
    <message>
        <source>ЧСС</source>
        <translation>heart rate</translation>
    </message>
    <message>
        <source>систолическое АД</source>
        <translation>systolic blood pressure</translation>
    </message>
    <message>
        <source>температура тела</source>
        <translation>body temperature</translation>
    </message>
    <message>
        <source>ИВЛ/CPAP и PaO2/FiO2</source>
        <translation>ventilation/CPAP and PaO2/FiO2</translation>
    </message>
    <message>
        <source>лейкоциты</source>
        <translation>white blood cells</translation>
    </message>
    <message>
        <source>мочевина</source>
        <translation>urea</translation>
    </message>
    <message>
        <source>калий</source>
        <translation>potassium</translation>
    </message>
    <message>
        <source>натрий</source>
        <translation>sodium</translation>
    </message>
    <message>
        <source>HCO3</source>
        <translation>HCO3</translation>
    </message>
    <message>
        <source>билирубин</source>
        <translation>bilirubin</translation>
    </message>
    <message>
        <source>суточный диурез</source>
        <translation>urine output</translation>
    </message>
    <message>
        <source>шкала Глазго</source>
        <translation>Glasgow coma scale</translation>
    </message>
    <message>
        <source>возраст</source>
        <translation>age</translation>
    </message>
    <message>
        <source>тип поступления</source>
        <translation>type of admission</translation>
    </message>
    <message>
        <source>хронические заболевания</source>
        <translation>chronic diseases</translation>
    </message>
    <message>
        <source>Умерло (наблюдаемая летальность, O)</source>
        <translation>Died (observed deaths, O)</translation>
    </message>
    <message>
        <source>Ожидаемая летальность (E, сумма прогнозов)</source>
        <translation>Expected deaths (E, sum of predicted risks)</translation>
    </message>
    <message>
        <source>Стандартизованный коэффициент летальности (SMR = O/E)</source>
        <translation>Standardised mortality ratio (SMR = O/E)</translation>
    </message>
    <message>
        <source>95 % интервал SMR, приближение Byar</source>
        <translation>SMR 95 % interval, Byar&apos;s approximation</translation>
    </message>
    <message>
        <source>95 % интервал SMR, Hosmer–Lemeshow 1995</source>
        <translation>SMR 95 % interval, Hosmer–Lemeshow 1995</translation>
    </message>
    <message>
        <source>Hosmer–Lemeshow Ĉ (децили риска)</source>
        <translation>Hosmer–Lemeshow Ĉ (deciles of risk)</translation>
    </message>
    <message>
        <source>Hosmer–Lemeshow Ĥ (десятые доли вероятности)</source>
        <translation>Hosmer–Lemeshow Ĥ (tenths of probability)</translation>
    </message>
    <message>
        <source>Оценка Брайера (Brier)</source>
        <translation>Brier score</translation>
    </message>
    <message>
        <source>Калибровка Кокса: свободный член a (0 — без сдвига)</source>
        <translation>Cox calibration: intercept a (0: no shift)</translation>
    </message>
    <message>
        <source>Калибровка Кокса: наклон b (1 — без наклона)</source>
        <translation>Cox calibration: slope b (1: no slope)</translation>
    </message>
    <message>
        <source>Калибровка Кокса</source>
        <translation>Cox calibration</translation>
    </message>
    <message>
        <source>не определяется на этих данных</source>
        <translation>not defined on these data</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
    <message>
        <source>Прогноз (средний по группе)</source>
        <translation>Predicted (mean of the group)</translation>
    </message>
    <message>
        <source>Наблюдаемая летальность</source>
        <translation>Observed mortality</translation>
    </message>
    <message>
        <source>Ожидаемая летальность за квартал (E)</source>
        <translation>Expected deaths in the quarter (E)</translation>
    </message>
    <message>
        <source>SMR</source>
        <translation>SMR</translation>
    </message>
    <message>
        <source>95 %</source>
        <translation>95 %</translation>
    </message>
    <message>
        <source>99,8 %</source>
        <translation>99.8 %</translation>
    </message>
    <message>
        <source>Аудит отделения по SAPS II</source>
        <translation>Unit audit by SAPS II</translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Дата аудита: %1</source>
        <translation>Audit date: %1</translation>
    </message>
    <message>
        <source>Прогноз — госпитальная летальность по уравнению SAPS II (Le Gall, Lemeshow, Saulnier, JAMA 1993): logit = −7,7631 + 0,0737·S + 0,9971·ln(S + 1). Значение, которое не измерено, принято за норму, как в исходной работе; сколько значений измерено — в таблице полноты.</source>
        <translation>The prediction is the hospital mortality of the SAPS II equation (Le Gall, Lemeshow, Saulnier, JAMA 1993): logit = −7.7631 + 0.0737·S + 0.9971·ln(S + 1). A value not measured counts as normal, as in the original work; how many values were measured is in the completeness table.</translation>
    </message>
    <message>
        <source>Поступления</source>
        <translation>Admissions</translation>
    </message>
    <message>
        <source>Строк с поступлениями в файле</source>
        <translation>Rows of admissions in the file</translation>
    </message>
    <message>
        <source>Оценено по SAPS II</source>
        <translation>Scored by SAPS II</translation>
    </message>
    <message>
        <source>Отклонено (причины ниже)</source>
        <translation>Refused (reasons below)</translation>
    </message>
    <message>
        <source>Пустых строк пропущено</source>
        <translation>Blank lines skipped</translation>
    </message>
    <message>
        <source>Столбцы, которые не используются: %1</source>
        <translation>Columns not used: %1</translation>
    </message>
    <message>
        <source>Ни одно поступление не оценено: показателей нет.</source>
        <translation>No admission was scored: there are no figures.</translation>
    </message>
    <message>
        <source>Летальность и калибровка</source>
        <translation>Mortality and calibration</translation>
    </message>
    <message>
        <source>Против перекалиброванного уравнения: logit&apos; = %1 + %2·logit</source>
        <translation>Against the recalibrated equation: logit&apos; = %1 + %2·logit</translation>
    </message>
    <message>
        <source>Калибровочный график</source>
        <translation>Calibration plot</translation>
    </message>
    <message>
        <source>Наблюдаемая летальность против прогноза по группам таблицы Ĉ, с 95 % интервалами Уилсона; пунктир — полное согласие.</source>
        <translation>Observed against predicted mortality by the groups of the Ĉ table, with Wilson&apos;s 95 % intervals; the dashed line is perfect agreement.</translation>
    </message>
    <message>
        <source>Прогноз в группе</source>
        <translation>Predicted in the group</translation>
    </message>
    <message>
        <source>Больных</source>
        <translation>Patients</translation>
    </message>
    <message>
        <source>Умерло</source>
        <translation>Died</translation>
    </message>
    <message>
        <source>Ожидалось</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Наблюдаемая, %</source>
        <translation>Observed, %</translation>
    </message>
    <message>
        <source>Прогноз, %</source>
        <translation>Predicted, %</translation>
    </message>
    <message>
        <source>SMR по кварталам: воронкообразный график</source>
        <translation>SMR by quarter: funnel plot</translation>
    </message>
    <message>
        <source>Границы 95 % (пунктир) и 99,8 % для SMR при данном ожидаемом числе смертей: квантили распределения Пуассона с интерполяцией (Spiegelhalter, Stat Med 2005).</source>
        <translation>The 95 % (dashed) and 99.8 % limits of an SMR for the expected number of deaths: quantiles of the Poisson distribution, interpolated (Spiegelhalter, Stat Med 2005).</translation>
    </message>
    <message>
        <source>В файле нет дат поступления (admitted): показано отделение в целом.</source>
        <translation>The file has no admission dates (admitted): the unit is shown as a whole.</translation>
    </message>
    <message>
        <source>Квартал</source>
        <translation>Quarter</translation>
    </message>
    <message>
        <source>Границы 95 %</source>
        <translation>95 % limits</translation>
    </message>
    <message>
        <source>Границы 99,8 %</source>
        <translation>99.8 % limits</translation>
    </message>
    <message>
        <source>Полнота данных</source>
        <translation>Completeness of the data</translation>
    </message>
    <message>
        <source>Показатель</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Измерено</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Столбец в файле</source>
        <translation>Column in the file</translation>
    </message>
    <message>
        <source>есть</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Отклонённые строки</source>
        <translation>Refused rows</translation>
    </message>
    <message>
        <source>Нет.</source>
        <translation>None.</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Столбец</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Показаны первые %1 из %2 отклонённых строк; все — в файле строк (--rows).</source>
        <translation>The first %1 of %2 refused rows are shown; all are in the rows file (--rows).</translation>
    </message>
    <message>
        <source>столбец %1 (%2), «%3»: %4</source>
        <translation>column %1 (%2), “%3”: %4</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>%1; ст. св. %2; p %3</source>
        <translation>%1; df %2; p %3</translation>
    </message>
</context>
<context>
    <name>audit_window</name>
    <message>
        <source>столбец %1 (%2): </source>
        <translation>column %1 (%2): </translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Прогноз, %</source>
        <translation>Predicted, %</translation>
    </message>
    <message>
        <source>Принято за норму</source>
        <translation>Taken as normal</translation>
    </message>
    <message>
        <source>Причина отказа</source>
        <translation>Reason refused</translation>
    </message>
    <message>
        <source>Аудит отделения по SAPS II</source>
        <translation>Unit audit by SAPS II</translation>
    </message>
    <message>
        <source>&amp;Открыть файл поступлений…</source>
        <translation>&amp;Open admissions file…</translation>
    </message>
    <message>
        <source>Файл CSV: по строке на поступление (%1)</source>
        <translation>A CSV file: one row an admission (%1)</translation>
    </message>
    <message>
        <source>Сохранить &amp;отчёт…</source>
        <translation>Save &amp;report…</translation>
    </message>
    <message>
        <source>PDF, рядом HTML и показатели в JSON (%1)</source>
        <translation>PDF, with HTML and the figures as JSON beside it (%1)</translation>
    </message>
    <message>
        <source>Сохранить &amp;строки…</source>
        <translation>Save ro&amp;ws…</translation>
    </message>
    <message>
        <source>CSV: баллы, SAPS II и прогноз каждого поступления (%1)</source>
        <translation>CSV: each admission&apos;s points, SAPS II and prediction (%1)</translation>
    </message>
    <message>
        <source>Откройте файл поступлений: CSV, по строке на поступление; обязательные столбцы age, admission, died.</source>
        <translation>Open a file of admissions: CSV, one row an admission; the columns age, admission and died are required.</translation>
    </message>
    <message>
        <source>Прочитано</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Строки</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Файл поступлений</source>
        <translation>Admissions file</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv *.txt);;Все файлы (*)</source>
        <translation>CSV table (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Не удаётся открыть файл %1</source>
        <translation>The file %1 cannot be opened</translation>
    </message>
    <message>
        <source>Читается %1…</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <source>Прочитано строк: %1</source>
        <translation>Rows read: %1</translation>
    </message>
    <message>
        <source>Файл %1 нельзя обработать: %2</source>
        <translation>The file %1 cannot be audited: %2</translation>
    </message>
    <message>
        <source>%1: строк %2, оценено %3, отклонено %4 (они в начале таблицы).</source>
        <translation>%1: %2 rows, %3 scored, %4 refused (at the top of the table).</translation>
    </message>
    <message>
        <source>Нет отчёта</source>
        <translation>No report</translation>
    </message>
    <message>
        <source>Нет строк</source>
        <translation>No rows</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
    <message>
        <source>Аудит %1.pdf</source>
        <translation>Audit %1.pdf</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Отчёт сохранён: %1, рядом — HTML и JSON</source>
        <translation>Report saved: %1, with HTML and JSON beside it</translation>
    </message>
    <message>
        <source>Строки %1.csv</source>
        <translation>Rows %1.csv</translation>
    </message>
    <message>
        <source>Сохранить строки</source>
        <translation>Save rows</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Это входной файл: выберите другое имя.</source>
        <translation>That is the input file: choose another name.</translation>
    </message>
    <message>
        <source>Строки сохранены: %1</source>
        <translation>Rows saved: %1</translation>
    </message>
    <message>
        <source>«%1» </source>
        <translation>“%1” </translation>
    </message>
</context>
<context>
    <name>sarvint_audit</name>
    <message>
        <source>Использование: sarvint-audit ФАЙЛ.csv [--report ОТЧЁТ.pdf] [--rows СТРОКИ.csv]
                     [--recalibrate a,b] [--lang ru|en]

Аудит отделения по SAPS II: каждое поступление файла оценивается по SAPS II, для отделения
считаются стандартизованный коэффициент летальности (SMR) с 95 % интервалами, калибровка
(Hosmer–Lemeshow Ĉ и Ĥ, оценка Брайера, калибровка Кокса) и SMR по кварталам.

  --report ФАЙЛ.pdf    отчёт в PDF; рядом — он же в HTML и показатели в JSON
  --rows ФАЙЛ.csv      по строке на каждое поступление: баллы, SAPS II, прогноз, причина отказа
  --recalibrate a,b    ещё и SMR против logit&apos; = a + b·logit (числа через точку)
  --lang ru|en         язык отчёта и сообщений
  --help               эта справка

Файл: CSV в UTF-8 или Windows-1251, разделитель — запятая, точка с запятой или табуляция;
обязательные столбцы age, admission, died. Входной файл не изменяется.
Код выхода: 0 — все строки оценены, 1 — есть отклонённые строки, 2 — файл нельзя
обработать (или отчёт нельзя записать).</source>
        <translation>Usage: sarvint-audit FILE.csv [--report REPORT.pdf] [--rows ROWS.csv]
                     [--recalibrate a,b] [--lang ru|en]

A unit&apos;s audit by SAPS II: every admission of the file is scored by SAPS II, and the unit&apos;s
standardised mortality ratio (SMR) with its 95 % intervals, its calibration (Hosmer–Lemeshow
Ĉ and Ĥ, Brier score, Cox calibration) and the SMR by quarter are worked out.

  --report FILE.pdf    the report as PDF; beside it the same as HTML and the figures as JSON
  --rows FILE.csv      one row an admission: points, SAPS II, prediction, reason of a refusal
  --recalibrate a,b    also the SMR against logit&apos; = a + b·logit (decimal points)
  --lang ru|en         the language of the report and the messages
  --help               this help

The file: CSV in UTF-8 or Windows-1251, separated by commas, semicolons or tabs; the columns
age, admission and died are required. The input file is never changed.
Exit status: 0 every row scored, 1 rows refused, 2 the file cannot be audited (or an output
cannot be written).</translation>
    </message>
    <message>
        <source>неизвестный параметр %1; --help — справка</source>
        <translation>unknown option %1; --help for help</translation>
    </message>
    <message>
        <source>дан второй входной файл %1</source>
        <translation>a second input file given: %1</translation>
    </message>
    <message>
        <source>у параметра %1 нет значения</source>
        <translation>the option %1 has no value</translation>
    </message>
    <message>
        <source>не назван файл поступлений; --help — справка</source>
        <translation>no admissions file named; --help for help</translation>
    </message>
    <message>
        <source>--recalibrate ждёт два числа через запятую, с точкой в дробях: -0.5,0.9</source>
        <translation>--recalibrate takes two numbers separated by a comma, with decimal points: -0.5,0.9</translation>
    </message>
    <message>
        <source>отчёт записался бы на место входного файла %1</source>
        <translation>the output would overwrite the input file %1</translation>
    </message>
    <message>
        <source>не удаётся открыть файл %1</source>
        <translation>cannot open the file %1</translation>
    </message>
    <message>
        <source>не удаётся записать файл %1</source>
        <translation>cannot write the file %1</translation>
    </message>
    <message>
        <source>строк: %1, оценено: %2, отклонено: %3</source>
        <translation>rows: %1, scored: %2, refused: %3</translation>
    </message>
    <message>
        <source>умерло: %1, ожидалось: %2, SMR %3 (95 %: %4–%5 Byar, %6–%7 Hosmer–Lemeshow)</source>
        <translation>died: %1, expected: %2, SMR %3 (95 %: %4–%5 Byar, %6–%7 Hosmer–Lemeshow)</translation>
    </message>
    <message>
        <source>строка %1, столбец %2: «%3»: %4</source>
        <translation>line %1, column %2: “%3”: %4</translation>
    </message>
    <message>
        <source>… и ещё %1 отклонённых строк</source>
        <translation>… and %1 more refused rows</translation>
    </message>
    <message>
        <source>прочитано %1 %</source>
        <translation>read %1 %</translation>
    </message>
</context>
<context>
    <name>desktop_shell</name>
    <message>
        <source>на компьютере нет программы xdg-open</source>
        <translation>this computer has no xdg-open program</translation>
    </message>
    <message>
        <source>программа xdg-open не открыла файл</source>
        <translation>xdg-open did not open the file</translation>
    </message>
    <message>
        <source>в Windows нет программы для файлов этого типа</source>
        <translation>Windows has no program for files of this type</translation>
    </message>
    <message>
        <source>программа для файлов этого типа не запустилась</source>
        <translation>the program for files of this type did not start</translation>
    </message>
    <message>
        <source>Windows не нашла файл или его программу</source>
        <translation>Windows did not find the file or its program</translation>
    </message>
    <message>
        <source>нет доступа к файлу</source>
        <translation>the file cannot be accessed</translation>
    </message>
    <message>
        <source>ошибка Windows %1</source>
        <translation>Windows error %1</translation>
    </message>
</context>
<context>
    <name>help_window</name>
    <message>
        <source>справочник</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>page_kit</name>
    <message>
        <source>Сброшено: значения и результат в начальном виде</source>
        <translation>Reset: the inputs and the result as at the start</translation>
    </message>
</context>
<context>
    <name>result_label</name>
    <message>
        <source>результат не соответствует вводу — нажмите «Расчет»</source>
        <translation>the result does not match the input — press Calculate</translation>
    </message>
    <message>
        <source>Меню результата</source>
        <translation>Result menu</translation>
    </message>
</context>
<context>
    <name>spoken_form</name>
    <message>
        <source> в минуту</source>
        <translation> per minute</translation>
    </message>
    <message>
        <source>не более %1</source>
        <translation>%1 or less</translation>
    </message>
    <message>
        <source>не менее %1</source>
        <translation>%1 or more</translation>
    </message>
    <message>
        <source>менее %1</source>
        <translation>under %1</translation>
    </message>
    <message>
        <source>более %1</source>
        <translation>over %1</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>counted</name>
    <message numerus="yes">
        <source>%n баллов</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n полных недель</source>
        <translation>
            <numerusform>%n completed week</numerusform>
            <numerusform>%n completed weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лет</source>
        <comment>after a typed number</comment>
        <translation>
            <numerusform>year</numerusform>
            <numerusform>years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>баллов</source>
        <comment>after a typed number</comment>
        <translation>
            <numerusform>point</numerusform>
            <numerusform>points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>accessible_roles</name>
    <message>
        <source>не выбрано</source>
        <translation>not chosen</translation>
    </message>
</context>
</TS>
